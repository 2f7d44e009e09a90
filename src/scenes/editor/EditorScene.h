/*
 * Declares the one call that builds the whole editor scene.
 */
#pragma once

void BuildEditorScene();

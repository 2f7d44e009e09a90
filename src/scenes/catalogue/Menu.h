/*
 * Declares the single entry point that builds the whole menu scene.
 */
#pragma once

void BuildMenuScene();

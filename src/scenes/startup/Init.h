/*
 * Declares the builder of the loading scene and its console.
 */
#pragma once

void BuildInitScene();

/*
 * Declares the builder of the sign-in scene and its cards.
 */
#pragma once

void BuildLoginScene();

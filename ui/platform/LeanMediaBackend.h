#pragma once

// Keeps the video backend from loading graphics drivers the program never uses. Call before the
// first media object is made.
void keepMediaBackendLean();

#pragma once

// Hands memory that the program has freed back to the system where the C library keeps it
// (glibc keeps freed blocks of its threads' heaps). Called once the welcome video's player,
// whose decoder threads held large picture buffers, is gone. Does nothing elsewhere.
void returnFreedMemoryToSystem();

// Caps the C library's per-thread heaps at two: the video decoder's many threads would otherwise
// each keep a heap of freed picture buffers. Call before other threads start.
void limitThreadHeaps();

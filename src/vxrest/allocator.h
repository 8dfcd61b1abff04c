#pragma once

// The server's settings of the C allocator, all in one place. Every worker thread would otherwise
// get an arena of its own, each kept at the peak of the largest request it ever served, and freed
// pages would stay with the process: the server would grow with every burst and never shrink.

// Bounds the allocator's arenas and makes large blocks go back to the system when freed. Called
// once at start-up, before the workers start.
void boundAllocator();

// Gives the pages that requests freed back to the system: called when an execute is done.
void returnFreedMemory();

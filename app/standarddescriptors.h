// The standard descriptors 0, 1 and 2 of a program started with some of them
// closed.
#pragma once

namespace StandardDescriptors {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that nothing the program opens later (the display connection, an event
// descriptor) takes its number and then receives what is meant for the
// stream, or loses its connection when the stream is pointed elsewhere.
// Called first thing in main(), before anything else opens a file.
//
// /dev/null is opened for reading only: a closed input reads as empty, and
// writing to a closed output still fails with "Bad file descriptor", as it
// did with the descriptor closed, so an answer that cannot be written is
// still reported rather than lost in silence.
void OpenClosedOnes();

} // namespace StandardDescriptors

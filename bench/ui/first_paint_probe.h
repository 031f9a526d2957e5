#pragma once
// Ends a start-up benchmark run at the first painted frame of a window (the
// first paint of the window or of any control it holds when this is called):
// prints the time since launch and the peak resident memory, then quits.
// The launch time comes from QUENLOR_BENCH_T0 (CLOCK_REALTIME in ns, set
// by the measuring script just before it starts the program).

class QWidget;

void QuitAtFirstPaint(QWidget& window);

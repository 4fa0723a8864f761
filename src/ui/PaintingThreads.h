#pragma once

namespace zorvik {

// Qt's raster engine hands a fill of more than about a hundred lines, such as the help window's
// scroll bar, to the global thread pool in pieces and waits for them. The first time, the pool
// starts a thread for every core, which delayed the help window's first paint by 4 ms; the
// program's fills are small, and one thread does them as fast. Called once the application object
// is there.
void limitPaintingThreads();

} // namespace zorvik

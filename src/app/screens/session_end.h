#pragma once

namespace corvalen {

class MainWindow;

// Keeps the window's unsaved work when the program is told to end: at log-out and shut-down the
// session manager's request asks about unsaved changes where the system lets us (and writes
// the recovery journal first); SIGTERM (Linux) and WM_ENDSESSION (Windows) write the journal
// before the program goes. Once per program, for its one window.
void keepWorkWhenSessionEnds(MainWindow* window);

// What the session manager's request does: writes the journal, then asks about unsaved changes
// when `mayAsk`. False: the user chose to keep the session going.
bool commitWorkBeforeSessionEnds(MainWindow* window, bool mayAsk);

} // namespace corvalen

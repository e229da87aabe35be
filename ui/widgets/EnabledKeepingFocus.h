#pragma once

class QWidget;

// Enables or disables widget as setEnabled does, except for the focus: Qt passes the focus of a
// control it disables on to the next one, as if by Tab, and the page's scroll area scrolls to
// that one, which then takes the keys and the wheel. Disabled here, a control that holds the
// focus drops it instead; enabled again, it takes it back, unless the user has put it elsewhere
// meanwhile, so that after a busy button the user is where they were, on the page as it was.
void setEnabledKeepingFocus(QWidget *widget, bool enabled);

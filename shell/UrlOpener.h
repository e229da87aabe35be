#pragma once

#include <QString>
#include <QUrl>

// Whether the opener may pass url on: http, https, mailto and tel addresses only.
bool isOpenableUrl(const QUrl &url);

// Opens url in the system's default browser (or mail or phone program). Throws UserError for an
// address outside the scope above, before anything is started, or when the system cannot open it.
void openUrl(const QString &url);

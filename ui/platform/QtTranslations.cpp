/*
 * Tries one translator against each folder in turn and installs it at the first catalogue that
 * loads.
 */
#include "ui/platform/QtTranslations.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installQtTranslations(QApplication &app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    const QStringList folders {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    // Owned by the application, because installTranslator does not take ownership and the
    // translator must outlive this call.
    auto *translator = new QTranslator(&app);
    for (const QString &folder : folders) {
        // "qt" is the catalogue that pulls in qtbase and the other modules' files.
        if (translator->load(chinese, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
    }
    // Neither folder had a catalogue, so the translator is dropped.
    delete translator;
}

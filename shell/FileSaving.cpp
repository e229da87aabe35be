/*
 * Makes file names out of free text and writes files under them. A suggested name loses its
 * folders, is cleaned character by character, gets its extension, is checked against device names
 * and is cut to length, in that order, since each step works on what the one before left. Saving
 * then either replaces a path the user picked, through a temporary file, or creates a new file
 * under the first numbered name that is free.
 */
#include "shell/FileSaving.h"

#include "core/UserError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

constexpr int kMaxNameTries = 10000;

// Room left below the 255 bytes a file name may have, for an added extension and " (n)".
constexpr int kMaxNameBytes = 240;

bool isDeviceName(QStringView name)
{
    // Windows reserves these whatever the extension ("nul.txt" is NUL), ignoring trailing spaces.
    const qsizetype dot = name.indexOf(u'.');
    // Cut at the first dot, not the last: "nul.tar.gz" is tested as "nul".
    QStringView base = dot < 0 ? name : name.first(dot);
    while (base.endsWith(u' '))
        base.chop(1);
    static const QStringList devices = [] {
        QStringList list {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                          QStringLiteral("NUL")};
        for (const QString &port : {QStringLiteral("COM"), QStringLiteral("LPT")}) {
            // Superscript one, two and three count as port digits too, which gives 13 names for
            // each of the two ports.
            for (const QChar digit : QStringView(u"0123456789\u00b9\u00b2\u00b3"))
                list.append(port + digit);
        }
        return list;
    }();
    return devices.contains(base, Qt::CaseInsensitive);
}

// Cuts the part before the extension until the whole name fits, never inside a character.
QString fitted(const QString &name)
{
    if (name.toUtf8().size() <= kMaxNameBytes)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at the very start, or a tail longer than 16 UTF-16 units with its dot, is not taken
    // for an extension; such a name is simply cut at its end.
    const QString suffix = dot > 0 && name.size() - dot <= 16 ? name.sliced(dot) : QString();
    const qsizetype room = kMaxNameBytes - suffix.toUtf8().size();
    qsizetype end = 0;
    qsizetype bytes = 0;
    while (end < name.size() - suffix.size()) {
        const char16_t c = name[end].unicode();
        const bool pair =
            QChar::isHighSurrogate(c) && end + 1 < name.size() && name[end + 1].isLowSurrogate();
        // UTF-8 length of the character. A name of 100 Chinese characters and ".csv" has 304
        // bytes; room is 240 - 4 = 236, the 78th character brings the sum to 234 and the 79th
        // would make 237, so 78 stay and the result has 238 bytes.
        bytes += pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes > room)
            break;
        end += pair ? 2 : 1;
    }
    return name.first(end) + suffix;
}

// Attempt 0 is the name itself; later ones put the number before the last extension, so "a.tar.gz"
// becomes "a.tar (1).gz".
QString candidate(const QDir &folder, const QString &name, int attempt)
{
    if (attempt == 0)
        return folder.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    // One arg() call: a name holding "%1" or "%2" must not be substituted again.
    const QString numbered =
        QStringLiteral("%1 (%2)").arg(base.isEmpty() ? name : base, QString::number(attempt));
    return folder.filePath(suffix.isEmpty() || base.isEmpty() ? numbered
                                                              : numbered + u'.' + suffix);
}

[[noreturn]] void failSaving(const QString &path, const QString &reason)
{
    throw UserError(
        QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace

QString suggestedFileName(const QString &text, const QString &extension, const QString &fallback)
{
    QString name;
    name.reserve(text.size());
    // Goes by whole code points, because a character outside the basic plane is two QChars and its
    // category cannot be told from either half.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format)
            continue; // invisible: bidirectional controls, zero-width characters, tags
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph ||
            (c < 0x80 && QStringView(u"<>:\"/\\|?*").contains(QChar(c))))
            name += u'_';
        else
            name += QStringView(QChar::fromUcs4(c));
    }
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // Dots and spaces are taken off together, as removing one can bare the other: "plan. ." ends
    // as "plan".
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
    if (name.isEmpty())
        name = fallback;
    name += extension;
    // Tested once the extension is on, so a fallback that is a device name is caught as well. The
    // "_" goes in before the cut to length, which therefore counts it.
    if (isDeviceName(name))
        name.prepend(u'_');
    return fitted(name);
}

QString safeFileName(const QString &suggested, const QString &mediaType)
{
    QString name = suggested;
    // Both kinds of slash separate folders on every platform, so "C:\tmp\a.csv" gives "a.csv" on
    // Linux too.
    name.replace(u'\\', u'/');
    name = suggestedFileName(name.section(u'/', -1));
    if (QFileInfo(name).suffix().isEmpty()) {
        // Parameters are dropped before the lookup: "text/csv; charset=utf-8" is looked up as
        // "text/csv".
        const QMimeType type =
            QMimeDatabase().mimeTypeForName(mediaType.section(u';', 0, 0).trimmed());
        if (type.isValid() && !type.preferredSuffix().isEmpty())
            name += u'.' + type.preferredSuffix();
    }
    return name;
}

void writeChosenFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(); leaving before that
    // discards it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        failSaving(path, file.errorString());
}

QString downloadsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString saveTextFile(const QString &suggestedName, const QString &mediaType, const QString &text,
                     const QString &folder)
{
    const QString target = folder.isEmpty() ? downloadsFolder() : folder;
    if (!QDir().mkpath(target))
        failSaving(target, QStringLiteral("无法创建文件夹"));
    const QString name = safeFileName(suggestedName, mediaType);
    const QByteArray bytes = text.toUtf8();
    for (int attempt = 0; attempt < kMaxNameTries; ++attempt) {
        const QString path = candidate(QDir(target), name, attempt);
        QFile file(path);
        // NewOnly fails when the file exists, so nothing is ever overwritten, even in a race.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name is worth another number. Other failures, such as a folder without
            // write permission, would repeat for each name and are reported at once.
            if (QFileInfo::exists(path))
                continue;
            failSaving(path, file.errorString());
        }
        // write() may only fill the buffer, so a full disk can first show in flush().
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            // Read before remove(), which resets the file's error state.
            const QString reason = file.errorString();
            file.remove();
            failSaving(path, reason);
        }
        return path;
    }
    failSaving(QDir(target).filePath(name), QStringLiteral("同名文件过多"));
}

// A backup file's bytes: refused with a message, or a document whose every list passes
// validation again when written out and read back.
#include "core/UserError.h"
#include "core/backup/Backup.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const BackupDocument document = parseBackupText(fuzzBytes(data, size));
        const BackupDocument again = parseBackupText(backupFileText(document));
        require(again.counts() == document.counts());
    } catch (const UserError &error) {
        require(!error.message().isEmpty());
    }
    return 0;
}

/*
 * Picks an exception's display text by its runtime type, reading what() as UTF-8.
 */
#include "ui/pages/common/FailureText.h"

#include "core/UserError.h"

QString failureText(const std::exception &error)
{
    if (const auto *userError = dynamic_cast<const UserError *>(&error)) {
        return userError->message();
    }
    return QString::fromUtf8(error.what());
}

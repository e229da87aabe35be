#pragma once

#include "core/UserError.h"

#include <QString>

#include <ostream>

// gtest prints QString values readably.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The message of the UserError that call throws, or an empty text when it throws none.
template<typename Call>
QString thrownMessage(Call &&call)
{
    try {
        call();
    } catch (const UserError &error) {
        return error.message();
    }
    return {};
}

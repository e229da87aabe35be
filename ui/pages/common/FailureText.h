#pragma once

#include <QString>

#include <exception>

// The text shown for a failure: a UserError's finished message, otherwise the exception's own text.
QString failureText(const std::exception &error);

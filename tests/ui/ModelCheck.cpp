#include "tests/ui/ModelCheck.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The tester reports each fault as a warning of its own category; the handler turns those into
// failures and passes every other message on.
QtMessageHandler g_previous = nullptr;
int g_checks = 0;

void failOnModelFault(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && std::strcmp(context.category, "qt.modeltest") == 0) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            ADD_FAILURE() << "model tester: " << message.toStdString();
        return;
    }
    g_previous(type, context, message);
}

} // namespace

ModelCheck::ModelCheck(QAbstractItemModel *model)
{
    if (g_checks++ == 0)
        g_previous = qInstallMessageHandler(failOnModelFault);
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelCheck::~ModelCheck()
{
    m_tester.reset();
    if (--g_checks == 0)
        qInstallMessageHandler(g_previous);
}

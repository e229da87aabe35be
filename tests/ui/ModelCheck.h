#pragma once

#include <memory>

class QAbstractItemModel;
class QAbstractItemModelTester;

// Qt's model tester over a model for as long as this lives: it checks the model's answers at once
// and again after every change the model announces, and each fault it finds fails the running
// test with the tester's message.
class ModelCheck
{
public:
    explicit ModelCheck(QAbstractItemModel *model);
    ~ModelCheck();

    ModelCheck(const ModelCheck &) = delete;
    ModelCheck &operator=(const ModelCheck &) = delete;

private:
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

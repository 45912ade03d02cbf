#pragma once
// The kit's template for a service on an application type: it makes the
// application from the arguments it is given and runs its event loop. A
// program has one application object: when the program made one before the
// kit runs (for its own start-up steps), the kit uses that one.

#include "servicekit/QtServiceBase.h"

#include <QCoreApplication>

#include <memory>

template <typename Application>
class QtService : public QtServiceBase {
public:
    QtService(int argc, char** argv, const QString& name)
        : QtServiceBase(argc, argv, name)
    {
    }
    ~QtService() override = default;

protected:
    Application* application() const { return m_application; }

    void createApplication(int& argc, char** argv) override
    {
        if (QCoreApplication::instance()) {
            m_application = qobject_cast<Application*>(QCoreApplication::instance());
            return;
        }
        m_ownedApplication = std::make_unique<Application>(argc, argv);
        m_application = m_ownedApplication.get();
    }

    int executeApplication() override { return Application::exec(); }

private:
    Application* m_application = nullptr;
    std::unique_ptr<Application> m_ownedApplication;
};

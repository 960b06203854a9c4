// One application object for the whole test program (the language test
// starts child processes).
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class entorno_qt : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char nombre[] = "test_i18n";
        static char* argv[] = {nombre, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

private:
    QCoreApplication* app_ = nullptr;
};

testing::Environment* const entorno = testing::AddGlobalTestEnvironment(new entorno_qt);

} // namespace

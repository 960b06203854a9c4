// The application object. Its one addition to the toolkit's: anything that
// escapes an event handler (a button, a key, a timer, the first show) becomes
// a message to the user, and the program goes on instead of ending.
#pragma once

#include <QApplication>

class TAplicacion : public QApplication {
public:
    TAplicacion(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

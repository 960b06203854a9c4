// The first paint of a large window spends most of its time on the system
// mapping the pages of the window's picture one fault at a time.
#pragma once

#include <thread>

class QWidget;

// Makes the window's backing store at its present size and has a thread map
// its pages, in one request, while the caller goes on. Call once the window
// is created and has its final size, before its first paint; keep the thread
// while the window lives. Where the backing store is not known to be a
// picture in this process's memory (X11 and headless are), no thread is
// started.
std::jthread preparar_primera_pintura(QWidget* ventana);

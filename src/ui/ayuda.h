// Two small features of the main window: the controls help (Image9) and the
// contact marquee (Label6, driven by Timer3).
//
// Usage: connect Image9's click to mostrar_ayuda_controles(), and Timer3's
// timeout to paso_marquesina(Label6, Timer3); start Timer3 at the end of the
// start-up sequence.
#pragma once

class QLabel;
class QTimer;

// Shows the controls help of main_config.motor modally, centred on the screen;
// does nothing for a system without one.
void mostrar_ayuda_controles();

// One marquee step into Label6; stops Timer3 after the last frame.
void paso_marquesina(QLabel* Label6, QTimer* Timer3);

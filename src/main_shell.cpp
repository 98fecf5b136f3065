// Status-bar hints, the banner, the About and Help windows, dragging the floating panels.
#include "main.h"

void TfrmMain::SpeedBnNewMouseMove(QObject *) {}
void TfrmMain::PanelGGMouseMove() {}
void TfrmMain::PanelGGClick() {}
void TfrmMain::SpeedBnHelpClick() {}
void TfrmMain::SpeedBnAboutClick() {}
void TfrmMain::SpeedBnCloseClick() { close(); }
void TfrmMain::PanelLRMouseDown(QObject *, QMouseEvent *) {}
void TfrmMain::PanelLRMouseMove(QObject *, QMouseEvent *) {}
void TfrmMain::PanelLRMouseUp(QObject *, QMouseEvent *) {}

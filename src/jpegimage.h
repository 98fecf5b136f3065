#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg. Damaged data (truncated, corrupt, not a JPEG at all)
// gives a null image; the decoder never ends the program or writes to the console.
QImage DecodeJpeg(const QByteArray &bytes);

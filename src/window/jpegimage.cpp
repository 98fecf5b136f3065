// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "jpegimage.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace {

// libjpeg's default error handler prints and calls exit(). Ours jumps back to the
// decoder instead. Warnings count as errors too: libjpeg only warns about a truncated
// file and pads it with grey, which would show a half picture.
struct ErrorManager
{
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ErrorExit(cinfo);
}

void OutputMessage(j_common_ptr) {}

// Largest side accepted, so that a corrupt header cannot ask for a huge allocation.
constexpr JDIMENSION MaxSide = 16384;

// The two steps that may fail run in functions of their own, holding only plain C data,
// so that a longjmp out of libjpeg never skips a C++ destructor.
bool StartDecoding(jpeg_decompress_struct *cinfo, const unsigned char *data, unsigned long size)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (setjmp(err->jump))
        return false;
    jpeg_create_decompress(cinfo);
    jpeg_mem_src(cinfo, data, size);
    jpeg_read_header(cinfo, TRUE);
    cinfo->out_color_space = JCS_RGB;
    jpeg_start_decompress(cinfo);
    return cinfo->output_components == 3 && cinfo->output_width <= MaxSide
           && cinfo->output_height <= MaxSide;
}

bool ReadRows(jpeg_decompress_struct *cinfo, unsigned char *bits, qsizetype bytesPerLine)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    if (setjmp(err->jump))
        return false;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW row = bits + bytesPerLine * qsizetype(cinfo->output_scanline);
        jpeg_read_scanlines(cinfo, &row, 1);
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

} // namespace

QImage DecodeJpeg(const QByteArray &bytes)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.emit_message = EmitMessage;
    err.pub.output_message = OutputMessage;

    QImage image;
    if (StartDecoding(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()),
                      static_cast<unsigned long>(bytes.size()))) {
        image = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
        if (image.isNull() || !ReadRows(&cinfo, image.bits(), image.bytesPerLine()))
            image = QImage();
    }
    // Safe also when creation failed: a decompressor without memory manager frees nothing.
    jpeg_destroy_decompress(&cinfo);
    return image;
}

/*
 * Ends a qpdf pipeline in a Qt device: there is no next stage, and finish() does nothing because
 * no bytes are held back here.
 */
#include "DevicePipeline.h"

#include <QIODevice>

#include <stdexcept>

DevicePipeline::DevicePipeline(QIODevice& device) : Pipeline("Qt device", nullptr), device_(device) {}

void DevicePipeline::write(unsigned char const* data, size_t length)
{
    const auto size = static_cast<qint64>(length);
    if (device_.write(reinterpret_cast<const char*>(data), size) != size)
        throw std::runtime_error(device_.errorString().toStdString());
}

void DevicePipeline::finish() {}

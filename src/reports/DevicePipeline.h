#pragma once

#include <qpdf/Pipeline.hh>

class QIODevice;

// The end of a qpdf output pipeline: passes every byte on to an open Qt device and throws
// std::runtime_error when the device does not take them.
class QPDF_DLL_CLASS DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& device);

    void write(unsigned char const* data, size_t length) override;
    void finish() override;

private:
    QIODevice& device_;
};

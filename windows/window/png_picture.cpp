#include "windows/window/png_picture.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <algorithm>

namespace tesvan {
namespace {

// A COM pointer released at the end of its scope.
template <class T>
class TCom {
public:
    TCom() = default;
    ~TCom() {
        if (p_) p_->Release();
    }
    TCom(const TCom&) = delete;
    TCom& operator=(const TCom&) = delete;
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

private:
    T* p_ = nullptr;
};

}  // namespace

TPngPicture::TPngPicture(std::string_view png) {
    TCom<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(factory.Out()))))
        return;
    TCom<IStream> stream;
    *stream.Out() = SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size()));
    TCom<IWICBitmapDecoder> decoder;
    TCom<IWICBitmapFrameDecode> frame;
    TCom<IWICBitmapSource> converted;
    if (!stream.Get() ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnLoad, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppPBGRA, frame.Get(), converted.Out())) ||
        FAILED(converted->GetSize(&width_, &height_)))
        return;
    pixels_.resize(std::size_t{width_} * height_ * 4);
    if (FAILED(converted->CopyPixels(nullptr, width_ * 4, static_cast<UINT>(pixels_.size()), pixels_.data())))
        pixels_.clear();
}

void TPngPicture::Paint(HDC dc, const RECT& area) const {
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (pixels_.empty()) return;
    const int areaWidth = area.right - area.left, areaHeight = area.bottom - area.top;
    const double scale = std::min(double(areaWidth) / width_, double(areaHeight) / height_);
    const int w = int(width_ * scale), h = int(height_ * scale);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width_);
    info.bmiHeader.biHeight = -static_cast<LONG>(height_);  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, HALFTONE);
    // Drawn onto white: transparent pixels are premultiplied, so they add white's share.
    std::vector<BYTE> onWhite(pixels_);
    for (std::size_t i = 0; i < onWhite.size(); i += 4)
        for (int c = 0; c < 3; ++c) onWhite[i + c] = static_cast<BYTE>(onWhite[i + c] + 255 - onWhite[i + 3]);
    StretchDIBits(dc, area.left + (areaWidth - w) / 2, area.top + (areaHeight - h) / 2, w, h, 0, 0,
                  static_cast<int>(width_), static_cast<int>(height_), onWhite.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace tesvan

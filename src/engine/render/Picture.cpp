/*
 * Turns JPEG, PNG and SVG bytes into RGBA pixels, and such pixels into JPEG or PNG. Decode goes by
 * the leading bytes: PNG is read through libpng's simplified API, and anything else is tried as
 * JPEG by JpegReader. SVG is drawn on a CairoSheet by librsvg, whose functions Rsvg looks up at
 * run time. Errors of the C libraries become PictureError here; those of libjpeg first jump back
 * into Read or Write, which then return false.
 */
#include "engine/render/Picture.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <link.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>

#include "engine/render/CairoSheet.h"

namespace {

/// librsvg, opened by the first drawing. Most starts draw nothing, since the drawings are kept, and loading it and what
/// it needs would cost each of them a few milliseconds.
struct Rsvg {
    // A constructor that throws leaves the static uninitialised, so the next call tries to load
    // again.
    static const Rsvg& Get() {
        static const Rsvg library;
        return library;
    }

    // The types come from the headers through decltype, which needs no symbol at link time, yet
    // calls are still checked against the real signatures.
    decltype(&rsvg_handle_new_from_data) newFromData;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSize;
    decltype(&rsvg_handle_render_document) renderDocument;
    Picture::SvgLibrary loaded;

private:
    Rsvg() {
        void* library = dlopen("librsvg-2.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library) throw PictureError(std::string("SVG cannot be drawn: ") + dlerror());
        // Takes the pointer type from its destination, so each name must belong to the member or
        // variable that it is looked up for.
        const auto find = [library]<class Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            if (!function) throw PictureError(std::string("SVG cannot be drawn: ") + dlerror());
        };
        find(newFromData, "rsvg_handle_new_from_data");
        find(intrinsicSize, "rsvg_handle_get_intrinsic_size_in_pixels");
        find(renderDocument, "rsvg_handle_render_document");

        // The library says its version in three numbers of its own, which may differ from those that the build saw.
        const unsigned* major = nullptr;
        const unsigned* minor = nullptr;
        const unsigned* micro = nullptr;
        find(major, "rsvg_major_version");
        find(minor, "rsvg_minor_version");
        find(micro, "rsvg_micro_version");
        // The three symbols are variables, not functions: dlsym gives their addresses, and the
        // numbers are read through them.
        loaded.version = fmt::format("{}.{}.{}", *major, *minor, *micro);
        const link_map* map = nullptr;
        // A path that the loader cannot tell leaves `file` empty and does not make the loading
        // fail.
        if (dlinfo(library, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) loaded.file = map->l_name;
    }
};

/// libjpeg reports trouble through a callback that must not return.
struct JpegErrors : jpeg_error_mgr {
    // Filled by setjmp at the start of Read and Write. A jump to it is valid only while that call
    // still runs.
    std::jmp_buf escape;

    JpegErrors() {
        // Fills in every handler, so it has to come before the two that are replaced below.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->escape, 1); };
        // Its warnings are about corrupt or truncated data, which we refuse too.
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings; the others are mere trace messages and are dropped.
            if (level < 0) codec->err->error_exit(codec);
        };
    }
};

struct JpegReader : jpeg_decompress_struct {
    JpegErrors errors;

    JpegReader() : jpeg_decompress_struct{} {
        // Set before the codec is created, because creating it already reports errors through
        // `err`.
        err = &errors;
        jpeg_create_decompress(this);
    }
    ~JpegReader() { jpeg_destroy_decompress(this); }

    /// `scaleFor` is given the picture's own size; libjpeg shrinks by eighths, so it may come out a little larger.
    bool Read(std::string_view bytes, const std::function<float(Vec2)>& scaleFor, Picture& picture) {
        // Returns 0 at first and 1 after a jump from error_exit. The jump runs no destructors, so
        // no local that needs one may be alive across a libjpeg call below.
        if (setjmp(errors.escape)) return false;
        jpeg_mem_src(this, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(this, TRUE);
        // Only the header is read by now, so an enormous picture is refused before its pixels take
        // any memory.
        Picture::Check(Size(image_width, image_height));
        // Rounds up to eighths: 0.3 gives 2.4 and so 3/8. The small deduction keeps 0.5 at 4/8
        // when rounding errors put it a hair above. Scales over 1 stay at 8/8.
        scale_num =
            std::clamp(static_cast<int>(std::ceil(scaleFor(Vec2(image_width, image_height)) * 8 - 0.001f)), 1, 8);
        scale_denom = 8;
        out_color_space = JCS_EXT_RGBA;
        // Works out output_width and output_height from the scale, which the buffer needs before
        // decompression starts.
        jpeg_calc_output_dimensions(this);
        picture = Picture(Size(output_width, output_height));
        jpeg_start_decompress(this);
        while (output_scanline < output_height) {
            JSAMPROW row = &picture.rgba[std::size_t{output_scanline} * output_width * 4];
            jpeg_read_scanlines(this, &row, 1);
        }
        return true;
    }
};

struct JpegWriter : jpeg_compress_struct {
    JpegErrors errors;
    // Allocated by libjpeg, which leaves freeing it to us. It and `length` describe the whole file
    // only after jpeg_finish_compress.
    unsigned char* bytes = nullptr;
    unsigned long length = 0;

    JpegWriter() : jpeg_compress_struct{} {
        err = &errors;
        jpeg_create_compress(this);
    }
    ~JpegWriter() {
        jpeg_destroy_compress(this);
        std::free(bytes);
    }

    // JPEG has no alpha: the fourth byte is skipped, and a transparent pixel is written in the
    // colour stored under it.
    bool Write(const Picture& picture, int quality) {
        if (setjmp(errors.escape)) return false;
        jpeg_mem_dest(this, &bytes, &length);
        image_width = picture.size.x;
        image_height = picture.size.y;
        input_components = 4;
        in_color_space = JCS_EXT_RGBA;
        // Depends on in_color_space, and resets the quality, so it belongs between the two.
        jpeg_set_defaults(this);
        jpeg_set_quality(this, quality, TRUE);
        jpeg_start_compress(this, TRUE);
        while (next_scanline < image_height) {
            // libjpeg only reads the row, but its interface asks for a pointer to non-const.
            auto row = const_cast<JSAMPROW>(&picture.rgba[std::size_t{next_scanline} * image_width * 4]);
            jpeg_write_scanlines(this, &row, 1);
        }
        jpeg_finish_compress(this);
        return true;
    }
};

struct PngImage : png_image {
    // libpng wants the structure zeroed except for the version.
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw PictureError(fmt::format("PNG: {}", message));
    }
};

}  // namespace

Picture::Picture(Size size) : size(size) {
    // Comes before the multiplication below, where a negative side would turn into a huge size.
    // The largest picture takes 64 MiB.
    Check(size);
    rgba.resize(std::size_t{4} * size.x * size.y);
}

void Picture::Check(Size size) {
    if (size.x < 1 || size.y < 1 || size.x > longestSide || size.y > longestSide)
        throw PictureError(fmt::format("A picture of {} by {} is refused", size.x, size.y));
}

Picture Picture::Decode(std::string_view bytes) {
    return Decode(bytes, [](Vec2) { return 1.f; });
}

Picture Picture::Decode(std::string_view bytes, const std::function<float(Vec2)>& scaleFor) {
    if (bytes.starts_with("\x89PNG")) {
        PngImage png;
        png.Check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
        // The constructor checks the size that the header gave, before any pixel is decoded.
        Picture picture(Size(png.width, png.height));
        // Set after the header is read, which fills in the file's own format. libpng then converts
        // whatever the file holds.
        png.format = PNG_FORMAT_RGBA;
        png.Check(png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr));
        return picture;
    }
    Picture picture;
    if (!JpegReader().Read(bytes, scaleFor, picture)) throw PictureError("The picture is not a whole JPEG or PNG");
    return picture;
}

Size Picture::SvgSize(glm::dvec2 own, float scale) {
    // Less a little, so that a scale worked out for a whole number of pixels gives that number.
    return Size(glm::max(glm::ceil(own * double{scale} - 0.001), 1.0));
}

Picture Picture::FromSvg(std::string_view svg, float scale) {
    return FromSvg(svg, [scale](Vec2) { return scale; });
}

Picture Picture::FromSvg(std::string_view svg, const std::function<float(Vec2)>& scaleFor) {
    const Rsvg& rsvg = Rsvg::Get();
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg.newFromData(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr), g_object_unref);
    glm::dvec2 own;
    // The size is asked for only if there is a drawing, and `own` is set only if the answer is
    // true.
    if (!drawing || !rsvg.intrinsicSize(drawing.get(), &own.x, &own.y))
        throw PictureError("The drawing is not an SVG with a width and a height");

    const Size size = SvgSize(own, scaleFor(Vec2(own)));
    const CairoSheet sheet{size};
    // The scale takes effect through this rectangle, into which librsvg fits the drawing: 30 by 20
    // at scale 2 fills 60 by 40.
    const RsvgRectangle whole{0, 0, double(size.x), double(size.y)};
    rsvg.renderDocument(drawing.get(), sheet.Context(), &whole, nullptr);
    return sheet.ToPicture();
}

const Picture::SvgLibrary& Picture::LoadSvgLibrary() { return Rsvg::Get().loaded; }

std::string Picture::ToJpeg(int quality) const {
    JpegWriter writer;
    if (!writer.Write(*this, quality)) throw PictureError("The picture could not be written as JPEG");
    return {reinterpret_cast<const char*>(writer.bytes), writer.length};
}

std::string Picture::ToPng() const {
    PngImage png;
    png.width = size.x;
    png.height = size.y;
    png.flags = PNG_IMAGE_FLAG_FAST;

    std::vector<std::uint8_t> rgb(rgba.size() / 4 * 3);
    bool opaque = true;
    // Packs the colours and looks for transparency in one go. The first pixel that is not opaque
    // ends the loop; `rgb` then stays incomplete, but `rgba` is written instead.
    for (std::size_t pixel = 0; opaque && pixel < rgba.size() / 4; ++pixel) {
        std::memcpy(&rgb[3 * pixel], &rgba[4 * pixel], 3);
        opaque = rgba[4 * pixel + 3] == 255;
    }
    png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;

    // An upper bound that depends on the size and the format, so both must be set by now. Writing
    // replaces it with the true length.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    png.Check(png_image_write_to_memory(&png, bytes.data(), &length, 0, (opaque ? rgb : rgba).data(), 0, nullptr));
    bytes.resize(length);
    return bytes;
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &rgba.at((static_cast<std::size_t>(y) * size.x + x) * 4);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

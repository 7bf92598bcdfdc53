// Image files made to cost a decoder as much time and memory as their size
// allows: a JPEG of hundreds of nearly empty scans over a huge picture, and
// flat PNGs of huge pictures whose pixel data compresses a thousandfold.
// The tests, the fuzz corpus (vantorel_engine_hostile_images) and the
// benchmark make them here; the big ones exist only while a test runs.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace vantorel::engine::hostile {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes &b, unsigned v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}
inline void put32(Bytes &b, uint32_t v)
{
    put16(b, v >> 16);
    put16(b, v & 0xFFFF);
}

// A progressive JPEG of width x height pixels in 3 components (YCbCr) or 4
// (Adobe CMYK), all at full resolution: one DC scan, then acScans scans of
// AC coefficients taking the components in turn. Every scan holds only a
// byte or two of data, so the file stays a few kilobytes however large the
// picture, yet a decoder visits every block of the picture once per scan.
inline Bytes manyScanJpeg(unsigned width, unsigned height, int components, int acScans)
{
    Bytes b;
    b.reserve(4096); // the file is small; one block also keeps GCC 12 from a false array-bounds warning at -O3
    b.insert(b.end(), {0xFF, 0xD8});
    if (components == 4) {  // the Adobe marker: CMYK stored as it is
        const uint8_t adobe[] = {0xFF, 0xEE, 0x00, 0x0E, 'A', 'd', 'o', 'b', 'e', 0, 100, 0, 0, 0, 0, 0};
        b.insert(b.end(), std::begin(adobe), std::end(adobe));
    }
    b.insert(b.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});  // one quantisation table of ones
    b.insert(b.end(), 64, 1);
    b.insert(b.end(), {0xFF, 0xC2});  // start of a progressive frame
    put16(b, 8 + 3 * components);
    b.push_back(8);
    put16(b, height);
    put16(b, width);
    b.push_back(static_cast<uint8_t>(components));
    for (int c = 1; c <= components; ++c)
        b.insert(b.end(), {static_cast<uint8_t>(c), 0x11, 0x00});
    // A DC and an AC table of one code each: "no change" and "end of block".
    b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01});
    b.insert(b.end(), 15, 0);
    b.push_back(0x00);
    b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01});
    b.insert(b.end(), 15, 0);
    b.push_back(0x00);
    const auto scan = [&](std::initializer_list<int> ids, uint8_t first, uint8_t last) {
        b.insert(b.end(), {0xFF, 0xDA});
        put16(b, 6 + 2 * static_cast<unsigned>(ids.size()));
        b.push_back(static_cast<uint8_t>(ids.size()));
        for (int id : ids)
            b.insert(b.end(), {static_cast<uint8_t>(id), 0x00});
        b.insert(b.end(), {first, last, 0x00});
        b.insert(b.end(), {0x00, 0x00});  // the data ends long before the picture does
    };
    if (components == 4)
        scan({1, 2, 3, 4}, 0, 0);
    else
        scan({1, 2, 3}, 0, 0);
    for (int i = 0; i < acScans; ++i)
        scan({1 + i % components}, 1, 63);
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

inline void putChunk(Bytes &b, const char *type, const Bytes &data)
{
    put32(b, static_cast<uint32_t>(data.size()));
    const size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    put32(b, static_cast<uint32_t>(crc32(0, b.data() + start, static_cast<uInt>(b.size() - start))));
}

// A PNG of one flat gray, 16 bits per channel RGBA (color type 6) or 8 bits
// gray (color type 0), optionally Adam7 interlaced. Rows of the same length
// compress to the same bytes, so each is deflated once and repeated: a
// 512 MB picture is made in a moment and takes half a megabyte.
inline Bytes flatPng(uint32_t width, uint32_t height, int bitDepth, int colorType, bool interlaced)
{
    const int channels = colorType == 6 ? 4 : colorType == 2 ? 3 : 1;
    const uint64_t bitsPerPixel = static_cast<uint64_t>(channels) * bitDepth;
    // One pass row (or the plain rows) of `columns` pixels, with its filter byte.
    const auto compressedRow = [&](uint32_t columns, Bytes &out, uLong &adler, uint32_t count) {
        Bytes row(1 + (columns * bitsPerPixel + 7) / 8, 0x80);
        row[0] = 0;  // no filter
        Bytes packed(row.size() + row.size() / 100 + 64);
        z_stream z{};
        deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        z.next_in = const_cast<Bytef *>(row.data());
        z.avail_in = static_cast<uInt>(row.size());
        z.next_out = packed.data();
        z.avail_out = static_cast<uInt>(packed.size());
        deflate(&z, Z_FULL_FLUSH);  // byte-aligned, and nothing refers back
        packed.resize(packed.size() - z.avail_out);
        deflateEnd(&z);
        const uLong rowAdler = adler32(1, row.data(), static_cast<uInt>(row.size()));
        for (uint32_t i = 0; i < count; ++i) {
            out.insert(out.end(), packed.begin(), packed.end());
            adler = adler32_combine(adler, rowAdler, static_cast<z_off_t>(row.size()));
        }
    };
    Bytes idat{0x78, 0xDA};
    uLong adler = adler32(0, nullptr, 0);
    if (!interlaced) {
        compressedRow(width, idat, adler, height);
    } else {
        static const int start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
        static const int step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
        for (int p = 0; p < 7; ++p) {
            const uint32_t columns = width > static_cast<uint32_t>(start[p][0])
                                         ? (width - start[p][0] + step[p][0] - 1) / step[p][0] : 0;
            const uint32_t rows = height > static_cast<uint32_t>(start[p][1])
                                      ? (height - start[p][1] + step[p][1] - 1) / step[p][1] : 0;
            if (columns && rows)
                compressedRow(columns, idat, adler, rows);
        }
    }
    idat.insert(idat.end(), {0x03, 0x00});  // the last, empty block
    put32(idat, static_cast<uint32_t>(adler));

    Bytes b{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {static_cast<uint8_t>(bitDepth), static_cast<uint8_t>(colorType), 0, 0,
                                 static_cast<uint8_t>(interlaced ? 1 : 0)});
    putChunk(b, "IHDR", header);
    putChunk(b, "IDAT", idat);
    putChunk(b, "IEND", {});
    return b;
}

inline bool writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace vantorel::engine::hostile

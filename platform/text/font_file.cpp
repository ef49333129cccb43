#include "text/font_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace text {

namespace {

// FreeType reads tables a few bytes at a time, going to and fro between a glyph's index
// entry, its outline and its metrics: whole blocks are read and the last few kept.
constexpr unsigned long kBlock = 4096;
constexpr int kBlocks = 4;

struct Block {
    unsigned long at = 0, size = 0; // what `bytes` holds of the file
    unsigned last_use = 0;
    unsigned char bytes[kBlock];
};

struct FileStream {
    FT_StreamRec rec{};
    int fd = -1;
    unsigned uses = 0;
    Block blocks[kBlocks];
};

unsigned long read_at(int fd, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    unsigned long done = 0;
    while (done < count) {
        ssize_t n = pread(fd, buffer + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<unsigned long>(n);
    }
    return done;
}

// FreeType's read callback: with count 0 it only asks whether offset may be sought.
unsigned long read_file(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    if (count == 0) return offset > stream->size ? 1 : 0;
    auto* file = static_cast<FileStream*>(stream->descriptor.pointer);
    if (count >= kBlock) return read_at(file->fd, offset, buffer, count);
    unsigned long done = 0;
    while (done < count) {
        const unsigned long at = offset + done;
        Block* b = std::find_if(file->blocks, file->blocks + kBlocks,
                                [at](const Block& k) { return at >= k.at && at < k.at + k.size; });
        if (b == file->blocks + kBlocks) { // the block used longest ago takes it
            b = std::min_element(file->blocks, file->blocks + kBlocks,
                                 [](const Block& x, const Block& y) { return x.last_use < y.last_use; });
            b->at = at - at % kBlock;
            b->size = read_at(file->fd, b->at, b->bytes, kBlock);
            if (at >= b->at + b->size) break; // the end of the file
        }
        b->last_use = ++file->uses;
        const unsigned long n = std::min(count - done, b->at + b->size - at);
        std::memcpy(buffer + done, b->bytes + (at - b->at), n);
        done += n;
    }
    return done;
}

// Called once the face is done with, and when opening it fails.
void close_file(FT_Stream stream)
{
    auto* file = static_cast<FileStream*>(stream->descriptor.pointer);
    close(file->fd);
    delete file;
}

} // namespace

FT_Error open_face_file(FT_Library library, const std::string& path, int index, FT_Face* face)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FT_Err_Cannot_Open_Resource;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        close(fd);
        return FT_Err_Cannot_Open_Resource;
    }
    auto* file = new FileStream;
    file->fd = fd;
    file->rec.size = static_cast<unsigned long>(st.st_size);
    file->rec.descriptor.pointer = file;
    file->rec.read = &read_file;
    file->rec.close = &close_file;

    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &file->rec;
    return FT_Open_Face(library, &args, index, face); // closes the stream itself on failure
}

} // namespace text

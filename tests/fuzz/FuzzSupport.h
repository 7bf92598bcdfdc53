// What every fuzz target shares: a private scratch folder (home, settings,
// trash and component folder all inside it, so a run touches nothing of the
// user's), temporary files filled with fuzz bytes, and a reader that takes
// typed values from the front of the input.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzz {

// The scratch folder, made (with the environment pointed into it) on the
// first call.
QString scratch();
// An empty component folder (with its Textures folder) inside the scratch
// folder, for the targets that run the component.
QString componentFolder();
// Writes the bytes to a file of that name in the scratch folder; its path.
QString writeFile(const QString &name, const uint8_t *data, size_t size);

// Takes values from the input in turn; past its end every value is zero or
// empty, so any input is a complete request.
class Bytes {
public:
    Bytes(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    template <typename T> T take()
    {
        T value{};
        const size_t n = std::min(sizeof(T), m_size - m_pos);
        std::memcpy(&value, m_data + m_pos, n);
        m_pos += n;
        return value;
    }
    uint8_t byte() { return take<uint8_t>(); }
    // A text of up to max bytes, its length taken first.
    std::string text(size_t max)
    {
        const size_t length = std::min<size_t>(byte() % (max + 1), m_size - m_pos);
        std::string s(reinterpret_cast<const char *>(m_data + m_pos), length);
        m_pos += length;
        return s;
    }
    const uint8_t *rest() const { return m_data + m_pos; }
    size_t restSize() const { return m_size - m_pos; }
    bool empty() const { return m_pos >= m_size; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz

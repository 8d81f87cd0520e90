#include "CsvParser.h"

#include <csv.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned char StrictOptions = CSV_STRICT | CSV_STRICT_FINI;

// One piece of the text up to and including its line end; lines are fed to libcsv one at a
// time so every row can be told the lines it spans.
std::string_view nextLine(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find_first_of("\r\n", from);
    if (end == std::string_view::npos)
        return text.substr(from);
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return text.substr(from, end - from + (crlf ? 2 : 1));
}

// What libcsv skips between rows: blanks and line ends.
bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

class Session {
public:
    explicit Session(char delimiter) : delimiter_(static_cast<unsigned char>(delimiter)) { start(); }
    ~Session() { csv_free(&parser_); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CsvParser::Result Run(std::string_view text)
    {
        std::size_t lineNumber = 0;
        for (std::size_t from = 0; from < text.size();) {
            const std::string_view line = nextLine(text, from);
            from += line.size();
            ++lineNumber;
            feed(line, lineNumber);
        }
        finish(lineNumber);
        return std::move(result_);
    }

private:
    void start()
    {
        if (csv_init(&parser_, StrictOptions) != 0)
            throw std::runtime_error(csv_strerror(CSV_ENOMEM));
        csv_set_delim(&parser_, delimiter_);
    }

    void feed(std::string_view line, std::size_t lineNumber)
    {
        if (!rowOpen_)
            rowFirstLine_ = lineNumber;
        rowEnded_ = false;
        if (csv_parse(&parser_, line.data(), line.size(), &Session::onField, &Session::onRowEnd, this) != line.size()) {
            if (csv_error(&parser_) != CSV_EPARSE)
                throw std::runtime_error(csv_strerror(csv_error(&parser_)));
            // Strict mode stops at a stray quote; the rest of this line goes with its row.
            giveUpRow(lineNumber);
            csv_free(&parser_);
            start();
            return;
        }
        // A line can end a row only at its very end, so a row is open after a line that
        // ended none but held something, or when one was open already (a quoted line break).
        if (rowEnded_)
            rowOpen_ = false;
        else if (!isBlank(line))
            rowOpen_ = true;
    }

    void finish(std::size_t lastLine)
    {
        if (csv_fini(&parser_, &Session::onField, &Session::onRowEnd, this) != 0)
            giveUpRow(lastLine);  // a quote never closed runs to the end of the text
    }

    void giveUpRow(std::size_t lastLine)
    {
        result_.unreadable.push_back({rowFirstLine_, lastLine});
        row_.clear();
        rowOpen_ = false;
    }

    static void onField(void* text, std::size_t size, void* session)
    {
        auto& self = *static_cast<Session*>(session);
        self.row_.emplace_back(text ? static_cast<const char*>(text) : "", text ? size : 0);
    }

    static void onRowEnd(int, void* session)
    {
        auto& self = *static_cast<Session*>(session);
        self.result_.rows.push_back(std::move(self.row_));
        self.row_.clear();
        self.rowEnded_ = true;
    }

    csv_parser parser_{};
    unsigned char delimiter_;
    CsvParser::Result result_;
    CsvParser::Row row_;
    std::size_t rowFirstLine_ = 1;
    bool rowOpen_ = false;
    bool rowEnded_ = false;
};

}  // namespace

CsvParser::Result CsvParser::Parse(std::string_view text, char delimiter)
{
    return Session(delimiter).Run(text);
}

// Drawn with cairo's PDF surface on FreeType faces that fontconfig chose: Liberation Serif
// for what the result screen sets in Times New Roman, Liberation Sans for the rest. Sizes
// are in points; the scale and the table keep the result screen's pixels, 1.2 points each.
#include "halvik/record/report_page.h"

#include "halvik/items/item_bank.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <memory>

namespace halvik {

namespace {

// A4 in points: 210 by 297 millimetres at 72 points to the inch.
constexpr double kPageWidth = 595.276, kPageHeight = 841.89; // A4
// 56-point margins on both sides; the banner, the title, the fields and the items table start at
// kLeft.
constexpr double kLeft = 56, kRight = kPageWidth - 56;
// Each pixel of the result screen becomes 1.2 points on the page.
constexpr double kPixel = 1.2; // of the result screen

// A face fontconfig matched for `name`, as the platform finds its fonts; nullptr when
// there is none.
cairo_font_face_t* MatchFace(const char* name)
{
    // FcNameParse reads "family:style", so a ":bold" suffix asks for the bold weight. The two
    // substitute calls fill in the configured and default properties, which FcFontMatch needs
    // before it picks the closest installed font.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return nullptr;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match); // the face holds its own reference
    return face;
}

// The three faces are matched when a Faces is constructed and released in its destructor. ok()
// requires all three, and ReportPdf makes no page without them.
struct Faces {
    cairo_font_face_t* sans = MatchFace("Liberation Sans");
    cairo_font_face_t* sansBold = MatchFace("Liberation Sans:bold");
    cairo_font_face_t* serifBold = MatchFace("Liberation Serif:bold");
    ~Faces()
    {
        for (cairo_font_face_t* f : {sans, sansBold, serifBold})
            if (f) cairo_font_face_destroy(f);
    }
    bool ok() const { return sans && sansBold && serifBold; }
};

enum class Align { Left, Centre, Right };

// Draws on a cairo context it does not own. The Faces it refers to must outlive it, which holds in
// ReportPdf, where both are locals.
class Page {
public:
    Page(cairo_t* cr, const Faces& faces) : cr_(cr), faces_(faces) {}

    void Text(double x, double y, const std::string& text, cairo_font_face_t* face, double size,
              Align align = Align::Left)
    {
        cairo_set_font_face(cr_, face);
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, text.c_str(), &e);
        // Alignment shifts the start by the text's advance: centring a 40-point-wide text at x=100
        // starts it at 80, and right-aligning it starts it at 60.
        if (align == Align::Centre) x -= e.x_advance / 2;
        if (align == Align::Right) x -= e.x_advance;
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, text.c_str());
    }
    void Rect(double x, double y, double w, double h, double r, double g, double b, bool fill)
    {
        cairo_set_source_rgb(cr_, r, g, b);
        cairo_rectangle(cr_, x, y, w, h);
        if (fill) {
            cairo_fill(cr_);
        } else {
            cairo_set_line_width(cr_, 0.8);
            cairo_stroke(cr_);
        }
        // The source is set back to black after each rectangle, so later text is black unless a
        // caller sets another colour in between.
        cairo_set_source_rgb(cr_, 0, 0, 0);
    }
    const Faces& faces() const { return faces_; }

private:
    cairo_t* cr_;
    const Faces& faces_;
};

// "2026-03-05T14:07:09+01:00" as a Czech date, "5. 3. 2026", and its time and offset.
std::string CzechDate(const std::string& iso)
{
    // Relies on the record's fixed layout of "YYYY-MM-DD...". stoi drops leading zeros, so day
    // "05" and month "03" become "5. 3. " followed by the year.
    return std::to_string(std::stoi(iso.substr(8, 2))) + ". " + std::to_string(std::stoi(iso.substr(5, 2))) + ". " +
           iso.substr(0, 4);
}
std::string TimeOf(const std::string& iso, const std::string& started)
{
    // An empty end, which marks a test that has not ended, is shown as "neuveden".
    if (iso.empty()) return "neuveden";
    std::string text = iso.substr(11, 8);
    // The date is prefixed only when the end falls on another calendar day than the start, e.g. an
    // end at 00:05:00 on the next day shows that day's date before the time.
    if (iso.substr(0, 10) != started.substr(0, 10)) text = CzechDate(iso) + " " + text;
    return text;
}

std::string Duration(std::optional<std::int64_t> ms)
{
    if (!ms) return "neuveden";
    // The milliseconds are truncated to whole seconds: 125999 ms gives 125 s, shown as "2 min 05
    // s".
    std::int64_t seconds = *ms / 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%lld min %02lld s", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

const char* StatusWords(RecordStatus status)
{
    switch (status) {
    case RecordStatus::Finished: return "dokončen";
    case RecordStatus::TimeOut: return "vypršel čas";
    case RecordStatus::Interrupted: break;
    }
    // Interrupted, and any value outside the named ones, is reported as "přerušen".
    return "přerušen";
}

void DrawBanner(Page& page, cairo_t* cr, const RecordData& data)
{
    if (data.status == RecordStatus::Finished) return;
    const char* text = data.status == RecordStatus::TimeOut
                           ? "ČAS VYPRŠEL: test skončil po dvaceti minutách."
                           : "PŘERUŠENO: test nebyl dokončen a výsledek nebyl vyhodnocen.";
    // The same rectangle is filled pink and then outlined in red. Rect resets the colour to black,
    // so the text colour is set after it and reset to black after the text.
    page.Rect(kLeft, 34, kRight - kLeft, 26, 1, 0.85, 0.85, true);
    page.Rect(kLeft, 34, kRight - kLeft, 26, 0.8, 0, 0, false);
    cairo_set_source_rgb(cr, 0.6, 0, 0);
    page.Text(kPageWidth / 2, 51.5, text, page.faces().sansBold, 12, Align::Centre);
    cairo_set_source_rgb(cr, 0, 0, 0);
}

void DrawFields(Page& page, const StoredRecord& record, const std::string& file)
{
    const RecordData& data = record.data;
    // The raw score is recomputed from the answers, as in the JSON's "correct", rather than read
    // from the result.
    std::array<std::string, 16> answers;
    for (std::size_t i = 1; i < answers.size(); ++i) answers[i] = data.items[i].answer;
    Evaluation evaluation = Evaluate(answers, data.age);
    // Characters from position 19 of the stored start are its offset, e.g. "+01:00".
    const std::string offset = record.started.substr(19);
    const std::pair<std::string, std::string> left[] = {
        {"Kód účastníka", data.participant},
        {"Datum", CzechDate(record.started) + " (UTC" + offset + ")"},
        {"Začátek", TimeOf(record.started, record.started)},
        {"Konec", TimeOf(record.ended, record.started)},
    };
    const std::pair<std::string, std::string> right[] = {
        {"Věk", std::to_string(data.age)},
        {"Použitý čas", Duration(data.elapsedMs)},
        {"Stav", StatusWords(data.status)},
        {"Správných odpovědí", std::to_string(evaluation.rawScore) + " z 15"},
        {"Skóre po úpravě na věk", data.result ? std::to_string(data.result->adjustedScore) : "nevyhodnoceno"},
    };
    // Both columns start at baseline 124 and step 17 points. The left one has four rows and the
    // right one five, so the record line at 124 + 5 * 17 = 209 falls below the right column's last
    // row at 192.
    double y = 124;
    for (const auto& [label, value] : left) {
        page.Text(kLeft, y, label + ":", page.faces().sans, 10.5);
        page.Text(kLeft + 84, y, value, page.faces().sansBold, 10.5);
        y += 17;
    }
    y = 124;
    for (const auto& [label, value] : right) {
        page.Text(320, y, label + ":", page.faces().sans, 10.5);
        page.Text(462, y, value, page.faces().sansBold, 10.5);
        y += 17;
    }
    page.Text(kLeft, 124 + 5 * 17, "Záznam: " + file + " (halvik " + data.version + ")", page.faces().sans, 8.5);
}

// The bar and its scale as the result screen shows them (its left end at the frame's 120).
void DrawScale(Page& page, const RecordData& data, double top)
{
    const double x0 = kLeft + 4;
    // Maps screen pixels to page points: screen x 120 lands at x0 and screen y 208 at `top`, so
    // the caption's screen x 319 lands at x0 + 199 * 1.2 = x0 + 238.8.
    auto X = [x0](double screenX) { return x0 + (screenX - 120) * kPixel; };
    auto Y = [top](double screenY) { return top + (screenY - 208) * kPixel; };
    page.Text(kPageWidth / 2, top - 14, "Váš výsledek", page.faces().serifBold, 16, Align::Centre);
    page.Rect(X(120), Y(208), 393 * kPixel, 25 * kPixel, 0, 0, 0, false);
    if (data.result) {
        const QuotientBand& band = QuotientBands[std::size_t(data.result->row)];
        // For the band whose lower bound is 0, the cyan part runs to the offset of 69 and no
        // yellow part is drawn. For any other band, cyan runs to its lower bound and yellow from
        // there to its upper bound.
        double fill = band.lower == 0 ? ScaleOffset(69) : ScaleOffset(band.lower);
        page.Rect(X(122), Y(210), fill * kPixel, 22 * kPixel, 0, 1, 1, true);
        if (band.lower != 0)
            page.Rect(X(122 + fill), Y(210), (ScaleOffset(band.upper) - fill) * kPixel, 22 * kPixel, 1, 1, 0, true);
        page.Text(X(278 + 41), Y(226), std::string(band.caption), page.faces().serifBold, 11.25, Align::Centre);
    } else {
        page.Text(X(278 + 41), Y(226), "nevyhodnoceno", page.faces().serifBold, 11.25, Align::Centre);
    }
    // Ten scale labels, 60 to 150, are spaced 40 pixels apart, each centred with half of 17 for
    // the first four and half of 25 after them: k=0 lands at screen x 136.5, k=4 at 300.5.
    for (int k = 0; k <= 9; ++k)
        page.Text(X(128 + 40 * k + (k <= 3 ? 17 : 25) / 2.0), Y(252), std::to_string(60 + 10 * k), page.faces().sans, 9,
                  Align::Centre);
}

// The table of the nine bands, the participant's row marked as the highlight bar does.
void DrawBands(Page& page, const RecordData& data, double top)
{
    const double x0 = kLeft + 4;
    auto X = [x0](double screenX) { return x0 + (screenX - 120) * kPixel; };
    const double rowHeight = 16;
    // The frame is nine 16-point rows high plus 5 points of padding above and below, since rows
    // start at top + 5.
    page.Rect(X(136), top, 361 * kPixel, 9 * rowHeight + 10, 0, 0, 0, false);
    for (int row = 0; row <= 8; ++row) {
        const QuotientBand& band = QuotientBands[std::size_t(row)];
        double y = top + 5 + row * rowHeight;
        // A row is highlighted only when there is a result and its row matches; without a result,
        // the table has no marked row.
        if (data.result && data.result->row == row) {
            page.Rect(X(152), y, 329 * kPixel, rowHeight, 1, 0.75, 0.75, true);
            page.Rect(X(152), y, 329 * kPixel, rowHeight, 1, 0, 0, false);
        }
        // Caption at the left, share centred on screen x 260.5, rating right-aligned at screen x
        // 473.
        page.Text(X(160), y + 12, std::string(band.caption), page.faces().serifBold, 9.75);
        page.Text(X(224 + 36.5), y + 12, std::string(band.share), page.faces().serifBold, 9.75, Align::Centre);
        page.Text(X(473), y + 12, std::string(band.rating), page.faces().serifBold, 9.75, Align::Right);
    }
}

void DrawItems(Page& page, const RecordData& data, double top)
{
    page.Text(kLeft, top, "Úlohy", page.faces().serifBold, 14);
    const double columns[] = {kLeft, kLeft + 44, kLeft + 220, kLeft + 370};
    const char* heads[] = {"Úloha", "Zadání", "Odpověď", "Započteno"};
    double y = top + 20;
    for (int c = 0; c < 4; ++c) page.Text(columns[c], y, heads[c], page.faces().sansBold, 10);
    // The rule under the headings is drawn as a filled rectangle 0.6 points high.
    page.Rect(kLeft, y + 4, kRight - kLeft, 0.6, 0, 0, 0, true);
    y += 19;
    // Rows follow ItemBank's order, each 16.5 points below the previous one; the answer is looked
    // up by the item's number.
    for (const TestItem& item : ItemBank) {
        const std::string& answer = data.items[std::size_t(item.number)].answer;
        std::string prompts;
        for (std::string_view p : item.prompts)
            if (!p.empty()) prompts += (prompts.empty() ? "" : ",  ") + std::string(p);
        bool counts = IsCorrectAnswer(item.number, answer);
        page.Text(columns[0] + 14, y, std::to_string(item.number), page.faces().sans, 10, Align::Right);
        page.Text(columns[1], y, prompts, page.faces().sans, 10);
        page.Text(columns[2], y, answer.empty() ? "(bez odpovědi)" : answer,
                  answer.empty() ? page.faces().sans : page.faces().sansBold, 10);
        page.Text(columns[3], y, counts ? "ano" : "ne", page.faces().sans, 10);
        y += 16.5;
    }
}

// cairo's write callback: each chunk of PDF output is appended to the std::string passed as the
// closure, and success is always reported.
cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string ReportPdf(const StoredRecord& record, const std::string& file, std::string& error)
{
    Faces faces;
    if (!faces.ok()) {
        error = "no font found through fontconfig";
        return "";
    }
    std::string pdf;
    // The surface writes into `pdf` through AppendTo. `pdf` lives until the surface is destroyed
    // below, so no chunk is written after it is gone.
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendTo, &pdf, kPageWidth, kPageHeight);
    const std::string title = "halvik: " + record.data.participant + ", " + record.started;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "halvik");
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0, 0, 0);
    Page page(cr, faces);

    // The parts are drawn top to bottom at fixed baselines: the banner at 34, the title at 96, the
    // fields from 124, the scale at 262, the bands at 330 and the items from 520.
    DrawBanner(page, cr, record.data);
    page.Text(kLeft, 96, "Halvik – test slovního uvažování", faces.serifBold, 20);
    DrawFields(page, record, file);
    DrawScale(page, record.data, 262);
    DrawBands(page, record.data, 330);
    DrawItems(page, record.data, 520);

    cairo_show_page(cr);
    // The context's status is read before it is destroyed. Finishing the surface emits the rest of
    // the PDF, and the surface's status is consulted only when the context reported no error.
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    // On any error, the bytes already appended are dropped and only the message is returned.
    if (status != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(status);
        return "";
    }
    return pdf;
}

} // namespace halvik

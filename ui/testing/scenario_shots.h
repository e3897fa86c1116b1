// A scenario's shots: build/gui-shots/<case>/NN-<name>.png and an index.html listing them
// with the scenario lines that took them. Shots are looked at, never compared.
#pragma once

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace q3v::ui::testing {

class ShotBook {
public:
    // Clears the case's earlier shots and index.
    explicit ShotBook(const QString& case_name);

    // Grabs what a person would see (the screen on a real display; offscreen, the visible
    // windows painted into one picture) and lists it. False with `error` set on failure.
    bool Take(const std::string& name, int line, const std::string& step, std::string* error);

    // The picture Take would save.
    static QImage Grab();

private:
    struct Entry {
        QString file;
        int line;
        std::string step;
    };
    void write_index() const;

    QString case_;
    QString folder_;
    std::vector<Entry> entries_;
};

} // namespace q3v::ui::testing

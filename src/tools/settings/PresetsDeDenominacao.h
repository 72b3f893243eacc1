#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The words of the denominations the shared settings editor knows: when the
// user names the church's denomination, its bodies (regional, municipal and
// smallest), the word for daughter churches and whether it baptises in the
// Holy Spirit are proposed. A name the editor does not know leaves the bodies
// empty and the other two as they were.
class PresetsDeDenominacao
{
public:
    struct Preset
    {
        QString regional;
        QString distrital;
        QString microregiao;
        std::optional<QString> congregacao; // none: unchanged
        std::optional<bool> batismoNoES;    // none: unchanged
    };

    // The names of the editor's list, in their order.
    static const QStringList &Nomes();
    // The preset of a name as typed or chosen (compared exactly).
    static Preset De(const QString &nome);
};

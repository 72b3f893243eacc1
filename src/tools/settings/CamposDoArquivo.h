#pragma once

#include "core/settings/SettingsFile.h"

#include <QList>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The fields of a settings editor, each tied to its key: loading fills every
// field from the file, saving writes every field back, multi-line texts with
// their line markers.
class CamposDoArquivo
{
public:
    void Texto(QLineEdit *campo, const TextKey &key);
    void Caminho(QLineEdit *campo, const PathKey &key);
    void Linhas(QPlainTextEdit *campo, const TextKey &key);
    void Marca(QCheckBox *campo, const BoolKey &key);
    void Numero(QSpinBox *campo, const IntKey &key);
    // Buttons of one choice, each with the value it stands for: the stored
    // value checks its button; saving writes the checked one's (nothing when
    // none is checked).
    using Opcoes = QList<QPair<QAbstractButton *, QString>>;
    void Escolha(const Opcoes &opcoes, const TextKey &key);
    void Escolha(const Opcoes &opcoes, const IntKey &key);
    // A field that loads and saves itself.
    void Outro(std::function<void(const SettingsFile &)> carrega, std::function<void(SettingsFile &)> grava);

    void Carrega(const SettingsFile &arquivo) const;
    void Grava(SettingsFile &arquivo) const;

private:
    struct Campo
    {
        std::function<void(const SettingsFile &)> carrega;
        std::function<void(SettingsFile &)> grava;
    };
    QList<Campo> m_campos;
};

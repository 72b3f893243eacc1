#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;
class QWidget;

// The choices of the report-parameter window kept from one run to the
// next and across restarts, in "FiltragemPessoas.ini" of the program folder
// (one per computer): the people panel, the frames and group boxes of the
// sheet, the team options, the congregation, the name match and the
// period. Booleans are "TRUE"/"FALSE"; dates are written in one fixed form
// ("2026-12-31 23:59:59") whatever the machine's regional settings, and a
// file written in the regional form ("31/12/2026 23:59:59") is still read.
// A key missing on reading leaves its control as it is; keys of controls
// that no longer exist stay in the file. The file is replaced whole, so a
// crash never leaves half of it.
class FiltrosSalvos
{
public:
    // The controls kept, as the window holds them.
    struct Alvo
    {
        QList<QCheckBox *> opcoesDeEquipe;
        QWidget *painel = nullptr; // the people panel: its direct children
        QWidget *folha = nullptr;  // the visible sheet: its frames and group boxes
        QList<QCheckBox *> congregacao;
        QList<QRadioButton *> nome;
        QComboBox *igreja = nullptr;
        // Lists congregations and missions (true) or churches (false) in the church lookup.
        std::function<void(bool congregacoes)> listaIgrejas;
        QCheckBox *periodo = nullptr;
        QDateEdit *inicio = nullptr;
        QDateEdit *fim = nullptr;
    };

    explicit FiltrosSalvos(const QString &arquivo) : m_arquivo(arquivo) {}

    // False when the file could not be written (the reason in `erro`).
    bool Salva(const Alvo &alvo, QString *erro = nullptr) const;
    void Recupera(const Alvo &alvo) const;

    static bool LeBooleano(const QString &texto, bool padrao);
    static QDateTime LeData(const QString &texto, const QDateTime &padrao);
    static QString TextoDaData(const QDateTime &data);

private:
    QString m_arquivo;
};

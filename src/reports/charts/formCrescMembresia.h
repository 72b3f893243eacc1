#pragma once

#include "reports/charts/CrescimentoDaMembresia.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QRadioButton;
class TMainSettings;

// The options of the membership growth chart, asked at each drawing. The
// main window keeps one for the whole run, so the choices stay from one use
// to the next.
class TfrmCrescMembresia : public QDialog
{
    Q_OBJECT

public:
    TfrmCrescMembresia(const TMainSettings &settings, std::function<void()> abreAjuda, QWidget *parent = nullptr);

    // The answer of one showing: nothing is drawn after "Cancela"; "Ok"
    // hands its choices over; closing by the title bar draws with the
    // choices the window already had.
    struct Resposta
    {
        bool desenha = false;
        std::optional<CrescimentoDaMembresia::Opcoes> opcoes;
    };
    Resposta Pergunta(const std::function<int(QDialog &)> &executor);

    // The captions, made from the configured words at each show.
    void AplicaPalavras();

private:
    void ok();

    const TMainSettings &m_settings;
    std::function<void()> m_abreAjuda;
    CrescimentoDaMembresia::Opcoes m_opcoes;
    bool m_cancelado = false;
    QRadioButton *m_mensal, *m_anual, *m_todos, *m_ativos;
    QCheckBox *m_arrolamentos, *m_desligamentos, *m_diferenca, *m_crescimento;
};

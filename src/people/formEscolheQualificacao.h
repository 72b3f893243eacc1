#pragma once

#include "core/interfaces/EscolhaDeQualificacao.h"

#include <QDialog>
#include <QSet>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class QToolButton;
class TdmFuncoes;

// "Escolha de Qualificação": one item for the person being added to a team,
// from the items the person lacks (of the kinds ticked) or from all; the
// filter button changes the kinds, "..." creates a new item. "OK" gives the
// person the item, refused when the person holds it already.
class TfrmEscolheQualificacao : public QDialog
{
    Q_OBJECT

public:
    // How a window of this one is shown modally (tests answer it in place).
    using Executa = std::function<int(QDialog &)>;

    explicit TfrmEscolheQualificacao(TdmFuncoes &dm, QWidget *parent = nullptr);

    void SetExecuta(Executa executa) { m_executa = std::move(executa); }
    // The person and the caller's kind filter. With "Mostrar apenas" on and
    // no kind ticked the user is told and the list stays empty.
    void Prepara(const EscolhaDeQualificacao::Pedido &pedido);
    // The list's filter: the person's items not held yet of the kinds given,
    // or every item. The list is read again.
    void SetSQLFiltraFuncoes(bool soDosTipos, const QSet<int> &tipos);
    // Selects an item of the list; "OK" follows the choice.
    void SetCodFuncao(int codigo);

    void Filtra();
    void IncluiFuncao();
    void Ok();
    // The item the person was given, after "OK".
    const std::optional<EscolhaDeQualificacao::Escolhida> &Escolhida() const { return m_escolhida; }

    QComboBox *dblcFuncoes() const { return m_funcoes; }
    QPushButton *btnOK() const { return m_ok; }
    QToolButton *btnFiltra() const { return m_filtra; }
    QToolButton *btnIncluiFuncao() const { return m_inclui; }

private:
    void carrega();

    TdmFuncoes &m_dm;
    Executa m_executa;
    int m_pessoa = 0;
    bool m_soDosTipos = false;
    QSet<int> m_tipos;
    std::optional<EscolhaDeQualificacao::Escolhida> m_escolhida;
    QComboBox *m_funcoes;
    QToolButton *m_inclui;
    QToolButton *m_filtra;
    QPushButton *m_ok;
};

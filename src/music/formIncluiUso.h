#pragma once

#include "music/LinhaDeUso.h"
#include "music/formListaDeLinhas.h"

#include <QMap>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class TSessao;

// The usage lines of a song: how it can be performed, each line built from
// the kind of use and the details the kind takes, with an optional
// description; the song page keeps them in the song's usage memo, saved with the song.
class TfrmIncluiUso : public TfrmListaDeLinhas
{
    Q_OBJECT

public:
    // The lines as the song holds them; aoGravar takes them back on "OK".
    TfrmIncluiUso(TSessao &sessao, const QStringList &linhas, std::function<void(const QStringList &)> aoGravar,
                  QWidget *parent = nullptr);

    QButtonGroup *rdgUso() const { return m_tipos; }
    QComboBox *Lookup(TLinhaDeUso::Detalhe d) const { return m_lookups.value(d); }
    QLineEdit *edtDescricao() const { return m_descricao; }

protected:
    void aoEditar(bool incluindo) override;
    void aoLer() override;
    void mostraLinha(const QString &linha) override;
    QString linhaParaGravar() const override;
    bool caixaDigitavel() const override { return false; }

private:
    void leLookup(TLinhaDeUso::Detalhe d);
    void tipoEscolhido();
    void montaLinha();
    void habilita(bool editando);

    TSessao &m_sessao;
    QButtonGroup *m_tipos;
    QMap<TLinhaDeUso::Detalhe, QComboBox *> m_lookups;
    QLineEdit *m_descricao;
};

#pragma once

#include <QVector>
#include <QWidget>

class AcoesRepertorio;
class CampoDoHinario;
class CaixaDePessoa;
class QLineEdit;
class TfraDBRTFQuorvelle;
class TSessao;

// The hymnal page: its name and its front matter (presentation,
// acknowledgements, technical sheet, committee, preface, instructions,
// notes, contents), formatted texts each on a tab, read-only while browsing.
class PaginaHinario : public QWidget
{
    Q_OBJECT

public:
    PaginaHinario(AcoesRepertorio &acoes, TSessao &sessao, QWidget *parent = nullptr);

    void Mostra();
    QLineEdit *edtNome() const { return m_nome; }
    CaixaDePessoa *cboEditora() const { return m_editora; }
    const QVector<TfraDBRTFQuorvelle *> &Textos() const { return m_textos; }

private:
    void mostraEditora();

    AcoesRepertorio &m_acoes;
    QLineEdit *m_nome;
    CaixaDePessoa *m_editora;
    QVector<TfraDBRTFQuorvelle *> m_textos;
    QVector<CampoDoHinario *> m_campos;
};

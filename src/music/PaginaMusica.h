#pragma once

#include "music/FiltroDeEstilos.h"

#include <QWidget>

#include <memory>

class AcoesMusica;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TdmHinarios;
class TdmMusicas;
class TSessao;
class TfrmFiltragemDeEstilos;

// The song page: the song's title and complement, kind, hymnal and number,
// key and mode, first line, refrain, metre, form, style and the users' own
// notes, and the buttons of its authorship and usage lines. It shows the record the song actions hold and writes what is typed
// back into it; what a user may not change of an imported song stays read-only.
class PaginaMusica : public QWidget
{
    Q_OBJECT

public:
    PaginaMusica(AcoesMusica &acoes, TdmMusicas &dm, TdmHinarios &hinarios, TSessao &sessao,
                 QWidget *parent = nullptr);
    ~PaginaMusica() override;

    // Fills the controls from the record and sets what may be edited.
    void Mostra();

private:
    void liga(QLineEdit *edit, QString *campo);
    void ligaLista(QComboBox *combo, QString *campo);
    void gravaHinario();
    QWidget *criaListas();
    QWidget *criaEstilo();
    void leEstilos();
    void filtraEstilos();
    void abreAutoria(const QString &tipoAutoria);

    AcoesMusica &m_acoes;
    TdmMusicas &m_dm;
    TdmHinarios &m_hinarios;
    TSessao &m_sessao;
    bool m_mostrando = false;
    QLineEdit *m_nome;
    QLineEdit *m_complemento;
    QComboBox *m_tipo;
    QComboBox *m_hinario;
    QLineEdit *m_numero;
    QComboBox *m_altura;
    QComboBox *m_tonalModal;
    QComboBox *m_maiorMenor;
    QLineEdit *m_primeiraLinha;
    QLineEdit *m_estribilho;
    QComboBox *m_metrica;
    QComboBox *m_forma;
    QComboBox *m_estilo;
    QPlainTextEdit *m_obsUsuario;
    QPushButton *m_autoriaLetra;
    QPushButton *m_autoriaMusica;
    QPushButton *m_uso;
    // One filter and its window for the whole run: the boxes keep their state.
    FiltroDeEstilos m_filtro;
    std::unique_ptr<TfrmFiltragemDeEstilos> m_filtragem;
};

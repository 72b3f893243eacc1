#pragma once

#include "music/formListaDeLinhas.h"

class QComboBox;
class QPushButton;
class TdmHinarios;

// A song's authorship of the lyrics ("LA") or of the music ("MA"): ordered
// lines, each usually beginning with an author chosen from the register.
class TfrmInclusaoDeAutoria : public TfrmListaDeLinhas
{
    Q_OBJECT

public:
    // The lines as the song holds them; aoGravar takes them back, in their order, on "OK".
    TfrmInclusaoDeAutoria(TdmHinarios &dm, MessageService &mensagens, const QStringList &linhas,
                          std::function<void(const QStringList &)> aoGravar, QWidget *parent = nullptr);

    QComboBox *dblkpcbbAutor() const { return m_autor; }
    QPushButton *btnAutores() const { return m_autores; }

protected:
    void aoEditar(bool incluindo) override;
    void aoLer() override;

private:
    void leAutores();
    void autorEscolhido();
    bool nomeiaOAutor(const QString &linha) const;

    TdmHinarios &m_dm;
    MessageService &m_mensagens;
    QComboBox *m_autor;
    QPushButton *m_autores;
};

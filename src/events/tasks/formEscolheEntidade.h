#pragma once

#include <QDialog>

class JetConnection;
class QComboBox;
class QGroupBox;
class QPushButton;

// The one-lookup chooser: a list of codes and names in a group box whose
// caption says what is chosen. "OK" stays off until a named entry is chosen;
// "Cancela" (or Esc) leaves no choice (-9999), even after one was picked.
class TfrmEscolheEntidade : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kNenhum = -9999;

    TfrmEscolheEntidade(JetConnection &db, QWidget *parent = nullptr);

    // The caption between blanks, and the statement of the list (Codigo, Nome).
    void SetTitulo(const QString &titulo);
    void Abre(const QString &sql);
    int CodEntidadeEscolhido() const { return m_escolhido; }

    QComboBox *Lista() const { return m_lista; }
    QPushButton *btnOK() const { return m_ok; }
    QPushButton *btnCancela() const { return m_cancela; }

    // Shows the chooser modally and gives the code chosen (-9999: none).
    static int EscolheEntidade(JetConnection &db, const QString &titulo, const QString &sql, QWidget *parent);

protected:
    void reject() override;

private:
    JetConnection &m_db;
    int m_escolhido = kNenhum;
    QGroupBox *m_grupo;
    QComboBox *m_lista;
    QPushButton *m_ok, *m_cancela;
};

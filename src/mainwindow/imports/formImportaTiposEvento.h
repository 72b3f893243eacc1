#pragma once

#include "mainwindow/imports/JanelaDeImportacao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// The window of the event-type import: one new type at a time, with its
// default time, default duration, weekly flag and day taken from the file
// and changeable before it is inserted.
class TfrmImportaTiposEvento : public JanelaDeImportacao
{
    Q_OBJECT

public:
    TfrmImportaTiposEvento(ImportacaoDeListas &importacao, const ImportacaoDeListas::Definicao &definicao,
                           const QList<ImportacaoDeListas::Candidato> &candidatos, MessageService &messages,
                           QWidget *parent = nullptr);

    // Choosing a candidate shows its columns in the editors.
    void Seleciona(int index);
    void Inserir();

private:
    QLineEdit *caixaCorrigida(const QString &nome, const QString &mascara, QString (*corrige)(const QString &));
    ImportacaoDeListas::Candidato editado(int index) const;

    QLineEdit *m_horario = nullptr;
    QLineEdit *m_duracao = nullptr;
    QCheckBox *m_semanal = nullptr;
    QComboBox *m_dia = nullptr;
};

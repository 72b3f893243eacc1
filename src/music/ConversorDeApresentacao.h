#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

// Turns a presentation (.ppt, .pptx) into a PDF of one page a slide with the
// office suite's converter run headless in the background, with its own
// profile so that an office window the user has open is left alone. Either
// Pronto (the PDF) or Falhou (a text for the user) is signalled, once.
class ConversorDeApresentacao : public QObject
{
    Q_OBJECT

public:
    explicit ConversorDeApresentacao(QObject *parent = nullptr);
    ~ConversorDeApresentacao() override;

    // The converter's program; by default "soffice" found on the path.
    void SetPrograma(const QString &programa) { m_programa = programa; }
    void SetLimite(int milissegundos) { m_limite.setInterval(milissegundos); }

    // Starts the conversion of the presentation into the folder.
    void Converte(const QString &apresentacao, const QString &pasta);
    bool Convertendo() const { return m_processo.state() != QProcess::NotRunning; }

signals:
    void Pronto(const QString &pdf);
    void Falhou(const QString &mensagem);

private:
    void terminou(int codigo, QProcess::ExitStatus status);
    void falha(const QString &motivo);

    QString m_programa;
    QString m_pdf;
    QProcess m_processo;
    QTimer m_limite;
};

#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The window shown while the program starts: borderless, centred, with one of
// two pictures in the same place (the standard one, or the partner hymnal's).
class TfrmSplashQuorvelleNew : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplashQuorvelleNew(const QString &programFolder, QWidget *parent = nullptr);

    QLabel *imgPadrao() const { return m_imgPadrao; }
    QLabel *imgHinarioParceiro() const { return m_imgHinarioParceiro; }
    QLabel *lblStatus() const { return m_lblStatus; }

    // A line under the picture telling what the start-up is doing; painted at
    // once, since the start-up does not return to the event loop meanwhile.
    void MostraStatus(const QString &texto);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void centreOnScreen();

    QString m_programFolder;
    QLabel *m_imgPadrao;
    QLabel *m_imgHinarioParceiro;
    QLabel *m_lblStatus;
};

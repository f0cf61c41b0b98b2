#include "qt/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "qt/look.h"

namespace velmora::qt {

QPixmap emblem(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = side;

    QLinearGradient sky(0, 0, 0, s);
    sky.setColorAt(0, QColor(40, 70, 190));
    sky.setColorAt(1, kDarkBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);

    // A "V" over a link that carries four octets.
    QPainterPath v;
    v.moveTo(s * 0.22, s * 0.16);
    v.lineTo(s * 0.50, s * 0.64);
    v.lineTo(s * 0.78, s * 0.16);
    p.setPen(QPen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);

    p.setPen(QPen(QColor(200, 210, 255), s * 0.03));
    p.drawLine(QPointF(s * 0.08, s * 0.81), QPointF(s * 0.92, s * 0.81));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(s * (0.17 + 0.18 * i), s * 0.75, s * 0.12, s * 0.12));
    return pixmap;
}

QPixmap callFlow() {
    constexpr int kWidth = 480;
    constexpr int kHeight = 330;
    constexpr int kLeft = 150;   // the originating exchange's line
    constexpr int kRight = 440;  // the far end's line
    QPixmap pixmap(kWidth, kHeight);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(kDarkBlue);
    p.setFont(sansFont(10, true));
    p.drawText(QRect(0, 8, kWidth, 20), Qt::AlignHCenter, QStringLiteral("4951112233  \u2192  4957654321"));
    p.setFont(sansFont(9, true));
    p.drawText(QRect(kLeft - 70, 36, 140, 18), Qt::AlignHCenter, QStringLiteral("Alcatel 1000 S12"));
    p.drawText(QRect(kRight - 80, 36, 120, 18), Qt::AlignHCenter, QStringLiteral("MOSCOW-TANDEM"));
    p.setPen(QPen(QColor(120, 120, 160), 2));
    p.drawLine(kLeft, 58, kLeft, kHeight - 12);
    p.drawLine(kRight, 58, kRight, kHeight - 12);

    struct Message {
        const char* name;
        const char* time;
        bool sent;
    };
    constexpr Message kMessages[] = {{"IAM", "0H  0M  9S  1", true},
                                     {"ACM", "0H  0M 10S  9", false},
                                     {"ANM", "0H  0M 11S  0", false},
                                     {"REL", "0H  0M 29S  1", false},
                                     {"RLC", "0H  0M 29S  1", true}};
    int y = 92;
    for (const Message& m : kMessages) {
        const int from = m.sent ? kLeft : kRight;
        const int to = m.sent ? kRight : kLeft;
        const int head = m.sent ? -10 : 10;
        p.setPen(QPen(kBlue, 2));
        p.drawLine(from, y, to, y);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygon({QPoint(to, y), QPoint(to + head, y - 5), QPoint(to + head, y + 5)}));
        p.setPen(kDarkBlue);
        p.setFont(sansFont(9, true));
        p.drawText(QRect(kLeft, y - 20, kRight - kLeft, 16), Qt::AlignHCenter, QLatin1String(m.name));
        p.setFont(sansFont(8.25));
        p.drawText(QRect(8, y - 8, kLeft - 16, 16), Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(m.time));
        y += 48;
    }
    return pixmap;
}

}  // namespace velmora::qt

#include "qt/pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <iterator>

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
    const QString title = QStringLiteral("4951112233  \u2192  4957654321");
    const QString leftName = QStringLiteral("Alcatel 1000 S12");
    const QString rightName = QStringLiteral("MOSCOW-TANDEM");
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
    const QFont titleFont = sansFont(10, true);
    const QFont nameFont = sansFont(9, true);
    const QFont timeFont = sansFont(8.25);

    // The layout follows the texts' widths in the fonts at hand, so that no label
    // is cut at the picture's border.
    constexpr int kMargin = 12;
    constexpr int kSpan = 290;       // between the two exchanges' lines
    constexpr int kArrowHead = 10;
    constexpr int kFirstArrow = 92;  // the first message's arrow, then one every kStep
    constexpr int kStep = 48;
    int timeWidth = 0;
    for (const Message& m : kMessages)
        timeWidth = std::max(timeWidth, QFontMetrics(timeFont).horizontalAdvance(QLatin1String(m.time)));
    const int leftHalf = QFontMetrics(nameFont).horizontalAdvance(leftName) / 2 + 4;
    const int rightHalf = QFontMetrics(nameFont).horizontalAdvance(rightName) / 2 + 4;
    const int left = kMargin + std::max(timeWidth + 16, leftHalf);  // the originating exchange's line
    const int right = left + kSpan;                                  // the far end's line
    const int width = std::max(right + std::max(rightHalf, kArrowHead) + kMargin,
                               QFontMetrics(titleFont).horizontalAdvance(title) + 2 * kMargin);
    const int height = kFirstArrow + kStep * static_cast<int>(std::size(kMessages)) - 8;

    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(kDarkBlue);
    p.setFont(titleFont);
    p.drawText(QRect(0, 8, width, 20), Qt::AlignHCenter, title);
    p.setFont(nameFont);
    p.drawText(QRect(left - leftHalf, 36, 2 * leftHalf, 18), Qt::AlignHCenter, leftName);
    p.drawText(QRect(right - rightHalf, 36, 2 * rightHalf, 18), Qt::AlignHCenter, rightName);
    p.setPen(QPen(QColor(120, 120, 160), 2));
    p.drawLine(left, 58, left, height - kMargin);
    p.drawLine(right, 58, right, height - kMargin);

    int y = kFirstArrow;
    for (const Message& m : kMessages) {
        const int from = m.sent ? left : right;
        const int to = m.sent ? right : left;
        const int head = m.sent ? -kArrowHead : kArrowHead;
        p.setPen(QPen(kBlue, 2));
        p.drawLine(from, y, to, y);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygon({QPoint(to, y), QPoint(to + head, y - 5), QPoint(to + head, y + 5)}));
        p.setPen(kDarkBlue);
        p.setFont(nameFont);
        p.drawText(QRect(left, y - 20, kSpan, 16), Qt::AlignHCenter, QLatin1String(m.name));
        p.setFont(timeFont);
        p.drawText(QRect(kMargin, y - 8, left - kMargin - 8, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QLatin1String(m.time));
        y += kStep;
    }
    return pixmap;
}

}  // namespace velmora::qt

/*
 * Checks contents in, as the script would see them, and redeems the resulting text for the full
 * pictures.
 */
#include "Local/Compose/PictureTickets.h"

#include "support/Testing.h"

TEST(PictureTickets, LargePicturesPassTheScriptByAndComeBackInTheirPlaces)
{
    const QJsonObject hero{{"image", QJsonObject{{"mime", "image/png"}, {"base64", QString(500'000, u'A')}}}};
    const QJsonObject layers{{"large", "data:image/png;base64," + QString(500'000, u'B')},
                             {"small", "data:image/png;base64,CCCC"}};
    const QJsonObject contents{{"hero", hero}, {"layerUris", layers}, {"label", "data: 1"}, {"phone", QJsonValue()}};

    PictureTickets tickets;
    const QString seenByScript = json::serialize(tickets.checkIn(contents));
    EXPECT_LT(seenByScript.size(), 1000);
    // Doubling the text shows that redeeming does not use a ticket up. EXPECT_TRUE keeps megabytes
    // of text out of a failure's message.
    EXPECT_TRUE(tickets.redeem(seenByScript.repeated(2)) == json::serialize(contents).repeated(2));
}

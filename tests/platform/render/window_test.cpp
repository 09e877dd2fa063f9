/*
 * Draws small pictures in an offscreen Window and checks the pixels of its screenshots, along with
 * the vertices and runs that its batch handed to the renderer. The fixture bakes the art below,
 * then opens the catalog, the fonts and the window on it. Shoot draws over green and reads the
 * picture back, Expect probes it at points of the canvas, and LastFrame gives access to the batch.
 * The canvas has its origin in the middle and y pointing up; at the size used here one unit is
 * half a pixel. The tests of page textures work on a software renderer of their own.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <algorithm>

#include "support/tiny_project.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
// Reaches past the canvas of 720 by 1280 units on every side. A fill of it still leaves the bars
// beside the canvas unpainted.
constexpr Rect EVERYWHERE{{-2000, -2000}, {2000, 2000}};
// Wider than the canvas, which covers 360 by 640 of them.
constexpr Vec2 PIXELS{400, 640};

// The flag is red above blue. The frame is red round a blue middle.
constexpr const char* ART = R"(
<symbol id='flag' viewBox='-10 -30 40 40'><path d='M-10-30h40v40h-40z' fill='#00f'/><path class='red' d='M-10-30h40v20h-40z'/></symbol>
<symbol id='frame' viewBox='0 0 80 80' data-slice='20 30 20 20'><path class='red' d='M0 0h80v80H0z'/><path d='M16 26h48v38H16z' fill='#00f'/></symbol>
<symbol id='dot' viewBox='0 0 16 16'><circle cx='8' cy='8' r='5' fill='#fff'/></symbol>
<symbol id='backdrop' viewBox='0 0 400 400'><path class='red' d='M0 0h400v400H0z'/></symbol>
<symbol id='disc' viewBox='-60 -60 120 120'><circle r='40' class='red'/><circle r='22' fill='#00f'/></symbol>)";

// A colour expected at a point in canvas units.
struct Probe {
    Vec2 point;
    Color color;
};

// Keeps what the renderer last got.
struct LastFrame : FrameWatch {
    // Keeps the address and copies nothing. A test that compares two frames has to take its
    // numbers from the first before it draws the second.
    void FrameEnds(const QuadBatch::Frame& drawn, SDL_Renderer&) override { frame = &drawn; }

    const QuadBatch::Frame* frame = nullptr;
};

class WindowTest : public testing::Test {
protected:
    // The order matters: the art is written before it is baked, and the catalog and the fonts read
    // what was baked. The window comes last, since it names a sprite for its icon.
    WindowTest() {
        project.WriteArt("test", ART);
        project.Bake();
        sprites.emplace(project.Baked());
        fonts.emplace(project.Baked());
        window.emplace(WindowOptions{
            .width = int(PIXELS.x), .height = int(PIXELS.y), .offscreen = true, .iconSprite = "flag", .watch = &last});
    }

    // The screen after drawing on green.
    std::vector<SDL_Color> Shoot(const Window::Picture& picture) {
        window->SaveScreenshot(project.Path("shot.png"), [&](Painter& painter) {
            painter.Fill(EVERYWHERE, {.color = GREEN});
            picture(painter);
        });
        const auto shot = LoadPicture(project.Path("shot.png"));
        const auto* first = static_cast<const SDL_Color*>(shot->pixels);
        // Copies the pixels, as the surface is freed on return. They are read as four bytes each,
        // with rows that follow one another without a gap.
        return {first, first + shot->w * shot->h};
    }

    static void Expect(const std::vector<SDL_Color>& shot, std::initializer_list<Probe> probes) {
        for (const auto& [point, color] : probes) {
            // The y axis is turned over and the origin moves to the middle: {0, 0} is pixel (200,
            // 320), at index 320 * 400 + 200, and {1, 1} falls on (200.5, 319.5), cut to (200,
            // 319).
            const glm::ivec2 at(CanvasToPixels(PIXELS) * point);
            const SDL_Color found = shot.at(at.y * int(PIXELS.x) + at.x);
            // The tolerance is about 5 of 255 levels, and alpha is not compared.
            EXPECT_THAT((std::array{found.r / 255.0f, found.g / 255.0f, found.b / 255.0f}),
                        testing::Pointwise(testing::FloatNear(0.02f), std::array{color.r, color.g, color.b}))
                << "at " << point.x << ", " << point.y;
        }
    }

    // SDL numbers windows from 1, and this fixture opens one at a time.
    static SDL_Window* OnlyWindow() {
        SDL_Window* found = nullptr;
        // Nothing here tells the window's id, so each one below 1000 is tried. The result is null
        // when no window is found.
        for (Uint32 id = 1; id < 1000; ++id) found = SDL_GetWindowFromID(id) ? SDL_GetWindowFromID(id) : found;
        return found;
    }

    static Paint At(Vec2 position, float scale = 1) { return {Affine::From(position, 0, Vec2(scale))}; }

    // Of the sprites of the last frame, in pixels.
    double BlendedArea() const {
        double area = 0;
        const auto& frame = *last.frame;
        size_t start = 0;
        for (const auto& run : frame.runs) {
            // A run ends before vertex run.end and starts where the one before it ended. Plain
            // fills, which have no texture, and opaque runs add nothing.
            for (size_t i = start; run.texture && run.blend != Blend::None && i < run.end; i += QuadBatch::CORNERS) {
                for (size_t triangle = 0; triangle < QuadBatch::TRIANGLES.size(); triangle += 3) {
                    const auto corner = [&](size_t at) {
                        return frame.vertices[i + QuadBatch::TRIANGLES[triangle + at]].position;
                    };
                    const Vec2 a = corner(0);
                    const Vec2 b = corner(1);
                    const Vec2 c = corner(2);
                    // Half the cross product of two sides. A quad of 30 by 20 pixels gives two
                    // triangles of 300. The absolute value keeps mirrored quads, whose corners run
                    // the other way round, from being subtracted.
                    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
                }
            }
            // Needed after skipped runs too, or the next run would count their vertices as its
            // own.
            start = run.end;
        }
        return area;
    }

    // No channel of a pixel differs by more than `levels`, and where any may, at most a thousandth of the pixels do.
    static void ExpectAlike(const std::vector<SDL_Color>& shot, const std::vector<SDL_Color>& other, int levels = 0) {
        // A failure here leaves this helper but not the test that called it.
        ASSERT_EQ(shot.size(), other.size());
        int largest = 0;
        size_t differing = 0;
        for (size_t i = 0; i < shot.size(); ++i) {
            int most = 0;
            for (const auto channel : {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b}) {
                most = std::max(most, std::abs(shot[i].*channel - other[i].*channel));
            }
            largest = std::max(largest, most);
            // A pixel counts once, however many of its channels differ. Of the 400 * 640 pixels of
            // a shot, 256 may.
            differing += most > 0;
        }
        EXPECT_LE(largest, levels);
        EXPECT_LE(differing, shot.size() / 1000);
    }

    // Of the last frame.
    int DrawCalls() const { return static_cast<int>(last.frame->runs.size()); }

    // Members are destroyed from the last to the first, so the window goes before the fonts, the
    // sprites and the watch it was given. The optional ones are filled in the constructor, once
    // the project is baked.
    TinyProject project;
    LastFrame last;
    std::optional<SpriteCatalog> sprites;
    std::optional<Fonts> fonts;
    std::optional<Window> window;
};

// The width stays 720 and the height follows the window's proportions between 1280 and 1600. A
// window of 540 by 1080 gives 720 * 2 = 1440, one of 300 by 1080 would give 2592 and is held to
// 1600, and one without any size gets the smallest canvas.
TEST(Canvas, FollowsTheWindowWithinItsLimits) {
    EXPECT_EQ(CanvasSizeFor({1920, 1080}), Vec2(720, 1280));
    EXPECT_EQ(CanvasSizeFor({540, 1080}), Vec2(720, 1440));
    EXPECT_EQ(CanvasSizeFor({300, 1080}), Vec2(720, 1600));
    EXPECT_EQ(CanvasSizeFor({0, 0}), Vec2(720, 1280));
}

TEST_F(WindowTest, TheCatalogKnowsPivotsAndPages) {
    // These bounds match a viewBox of -10 -30 40 40 with y turned over: -30 to 10 downwards is -10
    // to 30 upwards. The origin of the drawing is the sprite's pivot.
    EXPECT_EQ(sprites->Get("sheet[flag]").bounds, (Rect{{-10, -10}, {30, 30}}));
    EXPECT_TRUE(sprites->Get("backdrop").page->opaque);
    EXPECT_FALSE(sprites->Get("flag").page->opaque);
    EXPECT_EQ(sprites->Group("test").size(), 5);
    EXPECT_THROW(sprites->Get("flags"), std::out_of_range);
}

TEST_F(WindowTest, ASpriteIsUprightAndCleanToItsEdgesAtEveryLevel) {
    const Sprite& flag = sprites->Get("flag");
    for (const float side : {24.0f, 60.0f, 300.0f}) {
        // The probes lie one unit, half a pixel, inside and outside two opposite corners. Blue at
        // the bottom and red at the top show that the flag is not upside down.
        Expect(Shoot([&](Painter& painter) { painter.Draw(flag, {{}, Vec2(side)}, {}); }),
               {{{1, 1}, BLUE}, {Vec2(side - 1), RED}, {{-1, 1}, GREEN}, {Vec2(side + 1), GREEN}});
    }
}

TEST_F(WindowTest, AnEnlargedShapeHasNoDarkFringe) {
    const auto shot = Shoot([&](Painter& painter) { painter.Draw(sprites->Get("dot"), {{}, Vec2(300)}, {}); });
    // White blended over green keeps the green channel full, so any pixel below 250 would be a
    // dark fringe. The bars are 20 columns on each side, 640 pixels high.
    EXPECT_EQ(std::ranges::count_if(shot, [](SDL_Color pixel) { return pixel.g < 250; }), 40 * 640) << "only the bars";
}

TEST_F(WindowTest, MaterialsAndFading) {
    // The backdrop is red and lies on green. Grey turns red into its brightness of 0.3, Additive
    // sums the two to yellow, and an alpha of a half mixes them evenly.
    for (const auto& [paint, color] : {std::pair{Paint{.material = Material::Grey}, Color{0.3f, 0.3f, 0.3f}},
                                       {{.material = Material::Flash}, WHITE},
                                       {{.material = Material::Additive}, {1, 1, 0}},
                                       {{.color = WHITE.WithAlpha(0.5f)}, {0.5f, 0.5f, 0}}}) {
        Expect(Shoot([&](Painter& painter) { painter.Draw(sprites->Get("backdrop"), EVERYWHERE, paint); }),
               {{{}, color}});
    }
    // A dialog fading in: its frame's solid middle lets through, and hides nothing of, what lies behind.
    ASSERT_TRUE(sprites->Get("frame").isMiddleSolid);
    Expect(Shoot([&](Painter& painter) {
               painter.DrawSliced(sprites->Get("frame"), {{-100, -100}, {100, 100}}, {.color = WHITE.WithAlpha(0.5f)});
           }),
           {{{}, {0, 0.5f, 0.5f}}, {{-95, 0}, {0.5f, 0.5f, 0}}});
}

TEST_F(WindowTest, SlicesKeepTheirBordersAndTilesTheirSize) {
    const auto shot = Shoot([&](Painter& painter) {
        painter.DrawSliced(sprites->Get("frame"), {{}, {300, 300}}, {});
        painter.DrawSliced(sprites->Get("frame"), {{}, {20, 300}}, At({-100, 0}));
        painter.DrawTiled(sprites->Get("flag"), {{}, {100, 50}}, At({0, -200}));
    });
    // The borders keep the size they have in the art: red is 16 units wide at the left and the
    // bottom and 26 at the top, so it begins at 300 - 26 = 274 there. Stretched as a whole, the
    // frame would have 60 units of red at the left, and the probe at 21 would find it.
    Expect(shot, {{{11, 150}, RED}, {{21, 150}, BLUE}, {{150, 21}, BLUE}, {{150, 279}, RED}, {{150, 269}, BLUE}});
    // A box too narrow for its side borders shrinks the top one with them: at full size its red
    // would reach down to 274, yet 280 is blue already. Nothing spills past the box's right edge
    // at -80.
    Expect(shot, {{{-90, 295}, RED}, {{-90, 280}, BLUE}, {{-77, 150}, GREEN}});
    // Tiles of 40 units are laid from the top edge at -150. The first is red down to -170 and blue
    // down to -190, and the second is cut at -200, after 10 units of its red.
    Expect(shot, {{{95, -155}, RED}, {{95, -180}, BLUE}, {{95, -197}, RED}, {{105, -155}, GREEN}, {{5, -205}, GREEN}});
}

TEST_F(WindowTest, AnOpaqueMiddleIsDrawnOpaqueAndLooksTheSame) {
    const Sprite& frame = sprites->Get("frame");
    Sprite blended = frame;
    // Makes the copy blend its middle like its borders, while the catalog's own sprite stays as it
    // was.
    blended.isMiddleSolid = false;
    const auto draw = [&](const Sprite& sprite) {
        return [&](Painter& painter) { painter.DrawSliced(sprite, {{-100, -100}, {200, 250}}, {}); };
    };
    const auto opaque = Shoot(draw(frame));
    // A reference into the last frame, so it has to be read before the next shot.
    const auto& runs = last.frame->runs;
    EXPECT_TRUE(std::ranges::any_of(runs, [](const auto& run) { return run.blend == Blend::None; }));
    ExpectAlike(opaque, Shoot(draw(blended)));
}

TEST_F(WindowTest, ClipsIntersectAndAHoleStaysOpen) {
    const auto shot = Shoot([&](Painter& painter) {
        painter.PushClip({{0, 0}, {200, 200}});
        painter.PushClip({{100, 100}, {300, 300}});
        painter.Fill(EVERYWHERE, {.color = RED});
        // The first two clips leave 100 to 200 on both axes, and this one does not meet that
        // square, so the blue fill shows nowhere. The point {25, 25} is within the first and the
        // third clip but stays green.
        painter.PushClip({{-50, -50}, {50, 50}});
        painter.Fill(EVERYWHERE, {.color = BLUE});
        // All three have to go, or the hole below would be clipped away.
        for (int i = 0; i < 3; ++i) painter.PopClip();
        painter.DrawHole({{-300, -600}, {300, -100}}, {100, -300}, 80, {.color = BLUE});
    });
    Expect(shot, {{{150, 150}, RED}, {{25, 25}, GREEN}, {{250, 250}, GREEN}});
    // The hole's edge is at x = 100 + 80 = 180, between the first two probes.
    Expect(shot, {{{175, -300}, GREEN}, {{185, -300}, BLUE}, {{-295, -595}, BLUE}, {{0, -95}, GREEN}});
}

TEST_F(WindowTest, SpritesOfAPageShareACallAndHiddenOnesCostNone) {
    window->Draw([&](Painter& painter) {
        for (int i = 0; i < 100; ++i) {
            const Sprite& sprite = sprites->Get(i % 2 ? "dot" : "flag");
            painter.Draw(sprite, sprite.bounds, At(Vec2(i), i % 2 ? 0.5f : 1));
            // Its left edge is at 490 or beyond, while the canvas ends at 360. The backdrop is on
            // another page than the flag, so drawing it would break the row of sprites into more
            // calls.
            painter.Draw(sprites->Get("backdrop"), sprite.bounds, At({500, 0}));
        }
    });
    EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(WindowTest, ANewTextsGlyphsJoinTheAtlasOnceTheirFrameIsDrawn) {
    // Made in mid-frame, each letter draws from a texture of its own, since the frame already draws from the atlas.
    const TextLayout text = LayOutText("Lucky 1.47M", {.size = 40, .outline = 4, .outlineColor = BLUE}, {});
    int calls[2];
    std::vector<SDL_Color> shots[2];
    for (int frame = 0; frame < 2; ++frame) {
        // The layout is the same both times. The first frame has to make the glyphs, and the
        // second finds them in the atlas.
        shots[frame] = Shoot([&](Painter& painter) { painter.DrawText(text, At({0, 0})); });
        calls[frame] = DrawCalls();
    }
    EXPECT_GT(calls[0], 2);
    // The fill of the screen, and the text.
    EXPECT_EQ(calls[1], 2);
    ExpectAlike(shots[0], shots[1]);
}

// Drawn in bands, with what it covers left out, a sprite looks as its whole box does over everything: at every level,
// turned, and over flags that the two larger ones hide.
TEST_F(WindowTest, AShapedSpriteBlendsLessAndHidesWhatItCoversWithoutChangingThePicture) {
    const Sprite& disc = sprites->Get("disc");
    Sprite whole = disc;
    // Without these two the copy is drawn as its full box and hides nothing beneath it.
    whole.shape.clear();
    whole.solid.clear();
    const auto scene = [&](const Sprite* top, bool hasFlags) {
        // Captures by value, because the painter function is called after the arguments of scene
        // are gone.
        return [=, this](Painter& painter) {
            for (const float side : {40.0f, 150.0f, 420.0f}) {
                const Vec2 place(side - 200, side - 300);
                // A flag of 20 by 20 units lies under the middle of each disc. The disc's radius
                // is a third of its side: 50 and 140 units cover the flag, but 13.3 does not reach
                // its corners, 14.1 away.
                if (hasFlags) painter.Draw(sprites->Get("flag"), {place - 10.0f, place + 10.0f}, {});
                if (top) painter.Draw(*top, {Vec2(-side / 2), Vec2(side / 2)}, {Affine::From(place, 30, Vec2(1))});
            }
        };
    };
    const auto vertices = [&] { return last.frame->vertices.size(); };
    const auto shaped = Shoot(scene(&disc, true));
    const size_t withFlags = vertices();
    // The blending is the same, but a turned sprite's soft edges are sampled through other triangles.
    ExpectAlike(shaped, Shoot(scene(&whole, true)), 1);

    Shoot(scene(&whole, false));
    const double wholeArea = BlendedArea();
    Shoot(scene(&disc, false));
    // Both shots are without flags, so the discs alone are compared.
    EXPECT_LT(BlendedArea(), 0.9 * wholeArea) << "the discs' corners are left out";
    const size_t discsAlone = vertices();
    Shoot(scene(nullptr, true));
    // The difference is what the flags add beneath the discs, with the green fill cancelled out.
    // The last shot has three flags, so a third of its vertices allows for one.
    EXPECT_LE(withFlags - discsAlone, vertices() / 3) << "at most one flag shows";
}

TEST_F(WindowTest, TextSurvivesTheGlyphAtlasFillingUpInMidFrame) {
    const TextLayout bar = LayOutText("I", {.size = 200, .color = RED, .outline = 12, .outlineColor = BLUE}, {});
    const auto shot = Shoot([&](Painter& painter) {
        painter.DrawText(bar, At({-200, 400}));
        // So many large glyphs fill the atlas between two drawings of the same bar. They are drawn
        // near the bottom, away from the probes.
        for (char32_t syllable = U'가'; syllable < U'가' + 400; ++syllable) {
            painter.DrawText({.letters = {{{syllable}}}, .style = {.size = 380}}, At({-200, -500}));
        }
        painter.DrawText(bar, At({200, 400}));
    });
    // The same three points for the bar drawn before and the one drawn after: the middle of the
    // letter, its outline 80 units up, and the background just past that.
    for (const float x : {-200.0f, 200.0f}) Expect(shot, {{{x, 400}, RED}, {{x, 480}, BLUE}, {{x, 495}, GREEN}});
}

TEST_F(WindowTest, AStillPictureIsShownOnceAndAgainAfterInputAResizeOrAnUncoveredWindow) {
    const Sprite& flag = sprites->Get("flag");
    const auto show = [&](Vec2 place) {
        // Events are taken in before drawing, so one pushed beforehand affects this very frame.
        window->PollEvents();
        window->Draw([&](Painter& painter) { painter.Draw(flag, flag.bounds, At(place)); });
        return window->FramesShown();
    };
    const int first = show({});
    EXPECT_EQ(show({}), first);
    EXPECT_EQ(show({1, 0}), first + 1) << "moved by a unit";
    EXPECT_EQ(show({1, 0}), first + 1);

    const auto windowEvent = [](Uint8 what) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what}}; };
    // Each of these calls for the picture to be shown once more although it has not changed.
    for (SDL_Event event : {SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}},
                            SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_a}}},
                            windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), windowEvent(SDL_WINDOWEVENT_EXPOSED),
                            SDL_Event{.type = SDL_RENDER_TARGETS_RESET}, SDL_Event{.type = SDL_RENDER_DEVICE_RESET}}) {
        const int before = window->FramesShown();
        SDL_PushEvent(&event);
        EXPECT_EQ(show({1, 0}), before + 1) << "after event " << event.type;
        EXPECT_EQ(show({1, 0}), before + 1) << "and then it rests";
    }

    window->SaveScreenshot(project.Path("shot.png"),
                           [&](Painter& painter) { painter.Draw(flag, flag.bounds, At({2, 0})); });
    // One for the move, six for the events and one for this picture. If the screenshot counted as
    // shown, this frame would be taken for a repeat and left out.
    EXPECT_EQ(show({2, 0}), first + 8) << "the screen does not show what a screenshot drew";

    // A screenshot and then a resize, with nothing else in between: the screen gets the picture at its new size.
    window->SaveScreenshot(project.Path("shot.png"),
                           [&](Painter& painter) { painter.Draw(flag, flag.bounds, At({3, 0})); });
    const int beforeResize = window->FramesShown();
    // The screen last showed the flag at 2, and the flag at 3 is in the screenshot alone.
    SDL_SetWindowSize(OnlyWindow(), 300, 600);
    EXPECT_EQ(show({3, 0}), beforeResize + 1);
    glm::ivec2 shown{};
    SDL_GetRendererOutputSize(SDL_GetRenderer(OnlyWindow()), &shown.x, &shown.y);
    EXPECT_EQ(shown, glm::ivec2(300, 600));
}

// A reset of the renderer loses what its textures hold, and a reset of the device the textures themselves: every one
// that the screen draws from, pages and the glyph atlas, is loaded again, and the next frame is the same picture.
TEST_F(WindowTest, AfterAResetEveryTextureIsLoadedAgain) {
    const TextLayout text = LayOutText("Lucky 1.47M", {.size = 40, .outline = 4, .outlineColor = BLUE}, {});
    const auto picture = [&](Painter& painter) {
        painter.Draw(sprites->Get("backdrop"), {{-300, -300}, {-100, -100}}, {});
        painter.DrawSliced(sprites->Get("frame"), {{0, -300}, {200, -100}}, {});
        painter.Draw(sprites->Get("disc"), {{-100, 0}, {100, 200}}, {});
        painter.DrawText(text, At({-150, 300}));
    };
    // Once its glyphs are in the atlas.
    Shoot(picture);
    const auto before = Shoot(picture);
    for (const auto& [name, reset] :
         {std::pair{"targets", SDL_RENDER_TARGETS_RESET}, {"device", SDL_RENDER_DEVICE_RESET}}) {
        // What the renderer is left with.
        for (const auto& run : last.frame->runs) {
            int width = 0;
            int height = 0;
            if (!run.texture || SDL_QueryTexture(run.texture, nullptr, nullptr, &width, &height) != 0) continue;
            const std::vector<SDL_Color> spoilt(size_t(width) * height, {255, 0, 255, 255});
            SDL_UpdateTexture(run.texture, nullptr, spoilt.data(), width * int(sizeof(SDL_Color)));
        }
        SDL_Event event{.type = Uint32(reset)};
        SDL_PushEvent(&event);
        window->PollEvents();
        SCOPED_TRACE(std::string("after a reset of the ") + name);
        ExpectAlike(Shoot(picture), before);
    }
}

// A renderer that draws into a picture of one pixel, for the pages' textures.
struct SoftwareRenderer {
    SdlPtr<SDL_Surface> surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32), "make a surface");
    SdlPtr<SDL_Renderer> renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer");
};

TEST_F(WindowTest, PagesAreFreedWhenIdleOrBeyondTheBudget) {
    const SoftwareRenderer software;
    PageTextures pages(*software.renderer, 1'000'000);
    PageTextures::Time now;
    // Draws from the named pages, then ends the frame at a time that moves on with each call. The
    // result is what the textures hold after the freeing.
    const auto frame = [&](std::chrono::seconds later, std::initializer_list<const char*> names) {
        for (const char* name : names) pages.Get(*sprites->Get(name).page, 0, Material::Default);
        pages.EndFrame(now += later);
        return pages.Bytes();
    };

    const size_t small = frame(1s, {"flag"});
    EXPECT_GT(frame(1s, {"flag", "backdrop"}), 1'000'000) << "what is on screen stays, whatever the budget";
    // The backdrop is no longer drawn and the two are over the budget, so it goes at once. The
    // flag's page fits, and stays through an idle second until KEPT_FOR has passed.
    EXPECT_EQ(frame(1s, {"flag"}), small);
    EXPECT_EQ(frame(1s, {}), small);
    EXPECT_EQ(frame(PageTextures::KEPT_FOR, {}), 0);
}

// Each reset of the renderer frees every page. The pages count against the budget as if the game had just started,
// however many resets it has met: a page drawn a moment ago stays.
TEST_F(WindowTest, AfterEachResetThePagesHaveTheirWholeBudget) {
    const SoftwareRenderer software;
    const auto draw = [&](PageTextures& pages, PageTextures::Time when, std::initializer_list<const char*> names) {
        for (const char* name : names) pages.Get(*sprites->Get(name).page, 0, Material::Default);
        pages.EndFrame(when);
        return pages.Bytes();
    };
    // Measures the two pages, so that the budget below does not depend on their sizes.
    PageTextures measure(*software.renderer);
    const size_t both = draw(measure, {}, {"flag", "backdrop"});
    ASSERT_GT(both, 0);

    // Room for both twice over.
    PageTextures pages(*software.renderer, 2 * both);
    PageTextures::Time now;
    // It takes three rounds to notice bytes left in the count by Clear: the second would reach 2 *
    // both, still within the budget, and the third 3 * both, which would push out the idle
    // backdrop.
    for (int reset = 0; reset < 3; ++reset) {
        SCOPED_TRACE(fmt::format("after {} resets", reset));
        EXPECT_EQ(draw(pages, now += 1s, {"flag", "backdrop"}), both);
        EXPECT_EQ(draw(pages, now += 1s, {"flag"}), both);
        pages.Clear();
        EXPECT_EQ(pages.Bytes(), 0);
    }
}

TEST_F(WindowTest, EventsArriveInCanvasUnitsWithoutTheNoise) {
    // Takes away the events that came from opening the window, so that those below are the only
    // ones counted.
    window->PollEvents();
    const auto windowEvent = [](Uint8 what) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = what}}; };
    for (SDL_Event event :
         {SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 20}},
          SDL_Event{.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}},
          SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
          SDL_Event{.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}, windowEvent(SDL_WINDOWEVENT_RESTORED),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_MAXIMIZED)}) {
        SDL_PushEvent(&event);
    }

    const std::vector<WindowEvent> events = window->PollEvents();
    std::vector<WindowEvent::Type> types;
    for (const WindowEvent& event : events) types.push_back(event.type);
    using enum WindowEvent::Type;
    // The left press and the release of Escape come through, while the right button and the
    // repeated key are dropped. Restored is left out as long as the window is not minimized, and
    // maximizing it from there counts as restoring it.
    ASSERT_THAT(types, testing::ElementsAre(PointerDown, BackUp, Minimized, Restored));
    // The press is at pixel (20, 0), just past the left bar, which is the top left corner of the
    // canvas.
    EXPECT_EQ(events[0].point, Vec2(-360, 640));
}

}  // namespace
}  // namespace platform
